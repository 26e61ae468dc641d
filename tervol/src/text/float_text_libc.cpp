// strtof and snprintf in the "C" locale (the WebAssembly build has no other)
// round correctly, like std::from_chars and std::to_chars. The shortest
// texts come from float_text_shortest.cpp, mostly without either.
#include "text/float_text.hpp"
#include "text/float_text_shortest.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tervol::float_text {

namespace {

constexpr std::string_view decimal_characters = "0123456789.eE+-";

} // namespace

Parsed parse(std::string_view text, float& value) {
    // strtof would also read hexadecimal and skip leading blanks.
    if (text.empty() || text.find_first_not_of(decimal_characters) != std::string_view::npos) {
        return Parsed::invalid;
    }
    const std::string copy(text);
    char* end = nullptr;
    const float read = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return Parsed::invalid;
    }
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool nonzero_digits = mantissa.find_first_of("123456789") != std::string_view::npos;
    if (std::isinf(read) || (read == 0.0f && nonzero_digits)) {
        return Parsed::out_of_range;
    }
    value = read;
    return Parsed::ok;
}

void append_shortest(std::string& out, float value) {
    append_shortest_portable(out, value);
}

bool append_fixed(std::string& out, float value, int decimals) {
    char buffer[65];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    if (length < 0 || length > 64) {
        return false;
    }
    out.append(buffer, static_cast<std::size_t>(length));
    return true;
}

} // namespace tervol::float_text
