#pragma once
// File services for tests: the real ones, except that one chosen step fails.
#include <string>

#include "platform/files/PosixFileServices.h"

namespace kestrune {

class FailingFileServices : public PosixFileServices {
public:
    // Makes `step` fail with `error` (an errno value) for paths that contain `pathPart`
    // (every path when empty), after letting the first `skip` such steps through. Every later
    // matching step fails too, until Disarm.
    FailingFileServices(FileStep step, int error, std::string pathPart = {}, int skip = 0)
        : m_step(step), m_error(error), m_pathPart(std::move(pathPart)), m_skip(skip) {}

    void Disarm() { m_armed = false; }
    int failures() const { return m_failures; }

protected:
    int BeforeStep(FileStep step, const std::string& path) override {
        if (!m_armed || step != m_step) return 0;
        if (!m_pathPart.empty() && path.find(m_pathPart) == std::string::npos) return 0;
        if (m_skip > 0) {
            --m_skip;
            return 0;
        }
        ++m_failures;
        return m_error;
    }

private:
    FileStep m_step;
    int m_error;
    std::string m_pathPart;
    int m_skip;
    bool m_armed = true;
    int m_failures = 0;
};

}  // namespace kestrune
