/*
 * Parses one fixed-width text field into a float, or into nothing when the text is not a number.
 * Blanks and tabs are dropped first. The sign, the digits, a single point and an optional exponent
 * (letter e, E, d or D) are then checked by hand while a canonical string is built, and only that
 * string is passed to std::from_chars. During the scan it also records the decimal order of the
 * first significant digit. This order decides whether an out-of-range result is an underflow,
 * returned as a signed zero, or an overflow, which is rejected. An empty or all-blank field reads
 * as zero.
 */
#include "mn/number_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mn {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<float> read_number(std::string_view text) {
    // The canonical form: blanks and tabs dropped, exponent letter 'e', no '+'.
    std::string packed;
    // Only the first number_reader_width characters count and anything after them is ignored;
    // substr simply stops early on a shorter text.
    for (char c : text.substr(0, number_reader_width)) {
        if (c != ' ' && c != '\t') {
            packed += c;
        }
    }
    // A field of nothing but blanks and tabs is a valid zero, not an error.
    if (packed.empty()) {
        return 0.0f;
    }

    std::size_t at = 0;
    bool negative = false;
    if (packed[at] == '+' || packed[at] == '-') {
        negative = packed[at] == '-';
        ++at;
    }
    // The minus is copied into the canonical text but a plus is not, because std::from_chars
    // rejects a leading '+'.
    std::string canonical = negative ? "-" : "";
    int digits = 0;
    bool point_seen = false;
    // Decimal order of the first significant digit, to tell an underflow
    // from an overflow: "0.003" has order -3, "120" order 2.
    long order = 0;
    bool significant_seen = false;
    long integer_digits = 0;
    long leading_fraction_zeros = 0;
    // The loop stops at the first character that is neither a digit nor the first point; any such
    // character must be the exponent letter, or the field is rejected below.
    for (; at < packed.size(); ++at) {
        const char c = packed[at];
        if (is_digit(c)) {
            ++digits;
            if (!point_seen) {
                // Zeros before the first nonzero digit of the integer part are not significant, so
                // "007" counts one integer digit.
                if (significant_seen || c != '0') {
                    significant_seen = true;
                    ++integer_digits;
                }
            } else if (!significant_seen) {
                if (c == '0') {
                    ++leading_fraction_zeros;
                } else {
                    significant_seen = true;
                }
            }
        } else if (c == '.' && !point_seen) {
            point_seen = true;
        } else {
            break;
        }
        canonical += c;
    }
    // A sign or a point with no digit at all, such as "-", "." or "-.", is not a number.
    if (digits == 0) {
        return std::nullopt;
    }
    // Worked: "120" has 3 integer digits, so its order is 2; "0.003" has none and 2 leading
    // fraction zeros, so its order is -3; "007.5" has 1 integer digit, so its order is 0.
    order = integer_digits > 0 ? integer_digits - 1 : -(leading_fraction_zeros + 1);

    long exponent = 0;
    if (at < packed.size()) {
        const char letter = packed[at];
        // Any other trailing character rejects the field, for example the second point of "1.2.3"
        // or the x of "12x".
        if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') {
            return std::nullopt;
        }
        ++at;
        // 'd' and 'D' are written as 'e', the only exponent letter std::from_chars reads.
        canonical += 'e';
        bool negative_exponent = false;
        if (at < packed.size() && (packed[at] == '+' || packed[at] == '-')) {
            negative_exponent = packed[at] == '-';
            if (negative_exponent) {
                canonical += '-';
            }
            ++at;
        }
        int exponent_digits = 0;
        // Once the exponent reaches 100000, further digits are still checked and copied but no
        // longer grow the value, so the long never overflows and still lies far outside
        // single-precision range.
        for (; at < packed.size() && is_digit(packed[at]); ++at) {
            canonical += packed[at];
            ++exponent_digits;
            if (exponent < 100000) {
                exponent = exponent * 10 + (packed[at] - '0');
            }
        }
        // The exponent letter needs at least one digit, and nothing may follow those digits: "1e",
        // "1e+" and "1e5x" are all rejected.
        if (exponent_digits == 0 || at != packed.size()) {
            return std::nullopt;
        }
        if (negative_exponent) {
            exponent = -exponent;
        }
    }

    // With no nonzero digit the result is zero with the entered sign, whatever the exponent, and
    // from_chars is not called: "-0e99999" gives -0.0f.
    if (!significant_seen) {
        return negative ? -0.0f : 0.0f;
    }
    float value = 0.0f;
    const char* first = canonical.data();
    const char* last = canonical.data() + canonical.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The canonical text has already been checked, so from_chars must consume all of it; anything
    // shorter is rejected.
    if (end != last) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Worked: "1e-50" has order 0 and exponent -50, sum -50, so it reads as 0; "1e50" has sum
        // 50 and is rejected; "0.0001e-42" has order -4 and exponent -42 and reads as 0.
        if (order + exponent < 0) {
            return negative ? -0.0f : 0.0f; // below the smallest single-precision value
        }
        return std::nullopt; // overflows single precision
    }
    // Any other error, or a non-finite value, is also rejected.
    if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace mn
