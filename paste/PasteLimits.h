#pragma once

#include <cstddef>

// How long a paste may be, in UTF-16 code units. A field holds at most longestFieldText: no
// number a user means is longer, and the window stays quick with texts of that size. Touchstone
// data may be longer, up to longestTouchstoneText (a file of several thousand frequencies);
// anything longer is refused before it is looked at.
namespace pastelimits {

constexpr std::size_t longestFieldText = 4096;
constexpr std::size_t longestTouchstoneText = std::size_t(1) << 20;

} // namespace pastelimits
