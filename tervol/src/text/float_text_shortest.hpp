// The shortest text of a float without std::to_chars, for C++ libraries that
// lack it for floating point (the WebAssembly build). Plain C++ and the C
// library, so the native build compiles it too and its tests compare it with
// std::to_chars.
#pragma once

#include <string>

namespace tervol::float_text {

// The fewest significant digits that read back to `value` (of several such,
// the closest to it, an even last digit on a tie), in fixed notation or, if
// shorter, in scientific: the bytes std::to_chars(float) writes. Exact
// integer arithmetic for magnitudes from 2^-100 up; below that the C
// library's snprintf and strtof.
void append_shortest_portable(std::string& out, float value);

} // namespace tervol::float_text
