// strtof and snprintf in the "C" locale (the WebAssembly build has no other)
// round correctly, like std::from_chars and std::to_chars.
#include "text/float_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tervol::float_text {

namespace {

constexpr std::string_view decimal_characters = "0123456789.eE+-";

// Decimal digits without the point and the power of ten of the first one:
// 79.6164 is {"796164", 1}.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The fewest significant digits that read back to `value` (finite, not 0).
// Reading back holds for every count from the fewest on, so the count is
// found by bisection; nine digits always read back.
Digits shortest_digits(float value) {
    char buffer[32];
    const auto reads_back = [&](int precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        return std::strtof(buffer, nullptr) == value;
    };
    int low = 1; // the fewest lie within low to high
    int high = 9;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (reads_back(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    reads_back(low);
    Digits found;
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            found.digits += *c;
        }
    }
    found.exponent = std::atoi(c + 1);
    return found;
}

// `magnitude` in fixed notation with the digits `d` of its shortest form.
std::string fixed_notation(float magnitude, const Digits& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) {
        // A whole number: trailing zeros would be as long as the exact
        // digits, and of equally long texts the closest is chosen.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
        return whole;
    }
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent + 1);
        return d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string scientific_notation(const Digits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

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
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }
    if (std::isinf(value)) {
        out += "inf";
        return;
    }
    if (value == 0.0f) {
        out += '0';
        return;
    }
    const float magnitude = std::fabs(value);
    const Digits digits = shortest_digits(magnitude);
    const std::string fixed = fixed_notation(magnitude, digits);
    const std::string scientific = scientific_notation(digits);
    out += scientific.size() < fixed.size() ? scientific : fixed;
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
