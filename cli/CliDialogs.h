#pragma once
// The saving road's questions and reports on the command line: every question is answered
// yes (running the command is the answer); reports go to stdout, failures to stderr as one
// line.
#include "saving/SaveDialogs.h"

namespace kestrune::cli {

class CliDialogs : public SaveDialogs {
public:
    bool Ask(const std::string& text, const std::string& caption) override;
    void Tell(const std::string& text, const std::string& caption, MessageIcon icon) override;
};

}  // namespace kestrune::cli
