// The three conversions between single-precision numbers and decimal text
// that the number texts need. Two builds of them: the C++ library's
// std::from_chars and std::to_chars where it has them for floating point
// (float_text_charconv.cpp), and the C library's strtof and snprintf where it
// has not (float_text_libc.cpp, the WebAssembly build). Both give the same
// text and the same bits: each rounds correctly.
#pragma once

#include <string>
#include <string_view>

namespace tervol::float_text {

enum class Parsed { ok, invalid, out_of_range };

// Unsigned decimal text in general notation, to be read whole ("90.5",
// ".5", "1.5e1"; no sign, blanks, "inf", "nan" or hexadecimal).
Parsed parse(std::string_view text, float& value);

void append_shortest(std::string& out, float value);

// False (and nothing appended) when the text would exceed 64 characters.
bool append_fixed(std::string& out, float value, int decimals);

} // namespace tervol::float_text
