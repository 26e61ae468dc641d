/*
 * Implements the float_text conversions with std::from_chars and std::to_chars.
 */
#include "text/float_text.hpp"

#include <charconv>
#include <system_error>

namespace tervol::float_text {

Parsed parse(std::string_view text, float& value) {
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Text left over makes it no number, however large or small its start.
    if (end != text.data() + text.size()) {
        return Parsed::invalid;
    }
    // The out-of-range check must come before the general one, which would otherwise report such
    // text as invalid.
    if (ec == std::errc::result_out_of_range) {
        return Parsed::out_of_range;
    }
    // Empty text passes the check above, because nothing is left over. from_chars then reports
    // invalid_argument, which ends here as invalid.
    return ec == std::errc{} ? Parsed::ok : Parsed::invalid;
}

void append_shortest(std::string& out, float value) {
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back to the same float; 32
    // characters hold any of them.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

bool append_fixed(std::string& out, float value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars fails with value_too_large when the fixed text exceeds 64 characters, and the
    // function then appends nothing.
    if (result.ec != std::errc{}) {
        return false;
    }
    out.append(buffer, result.ptr);
    return true;
}

} // namespace tervol::float_text
