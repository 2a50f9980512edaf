#pragma once
// The column heads over the main window's life, mana and stamina pairs (template 106). The
// labels of the values themselves are the field table's (editing/MainFields.cpp). Plain C++
// without Qt, like Template106Ids.h.
namespace kestrune::labels106 {

inline constexpr char kCurrentHead[] = "Current";
inline constexpr char kMaxHead[] = "Max";

}  // namespace kestrune::labels106
