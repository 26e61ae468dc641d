// Reading percentages and writing single-precision numbers, the same way in
// every front end (and in the WebAssembly build, whose C++ library lacks the
// floating-point std::from_chars and std::to_chars).
#pragma once

#include <string>
#include <string_view>

namespace tervol {

// Why a text is no number: the end of messages such as
// "column CH4: 'abc' is not a number".
inline constexpr const char* not_a_number = "is not a number";

struct ReadNumber {
    float value = 0.0f;
    const char* error = nullptr; // why the text is no number; nullptr when it is
};

// A decimal number with optional sign, point and exponent ("90", "-0.5",
// "+1.5e1"), rounded to the nearest single-precision value. Blanks around it
// are ignored and an empty text reads as 0, like an empty field of the
// dialog; so does a number below the single-precision range (1e-46).
// Infinities, NaN, hexadecimal, decimal commas and values above the
// single-precision range (1e39) are refused.
ReadNumber read_number(std::string_view text);

// A component's figure: read_number's forms, and negative figures refused
// (the library would take them and give a meaningless result).
ReadNumber read_figure(std::string_view text);

// The shortest text that reads back to exactly `value` ("79.6164", "0.1"),
// fixed or scientific notation, whichever is shorter (fixed on a tie).
void append_shortest(std::string& out, float value);

// `value` with a fixed number of decimals ("79.6164" for 4), rounded from
// its exact binary value (an exact half to even).
void append_fixed(std::string& out, float value, int decimals);

} // namespace tervol
