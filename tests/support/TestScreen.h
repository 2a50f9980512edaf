#pragma once
// The screen the window tests run on (the offscreen platform, QtTestApp.cpp): a common 5:4
// desktop, big enough for every window at 1.6 times the standard font.
#include <QSize>

namespace kestrune::test {

inline constexpr QSize kTestScreenSize{1280, 1024};

}  // namespace kestrune::test
