#include "tervol/text/number_text.hpp"

#include "text/float_text.hpp"
#include "text/text_blanks.hpp"

#include <algorithm>

namespace tervol {

namespace {

// Whether an unsigned decimal text that lies out of the float range lies
// below it (1e-46) rather than above it (1e39): the power of ten of its first
// nonzero digit is negative. Read from the text, so that every build agrees.
bool below_float_range(std::string_view digits) {
    const std::size_t e = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return true; // zero is never out of range; no digit at all is no number
    }
    // The first digit's power of ten, and the exponent's, both saturated far
    // beyond the float range.
    constexpr long long limit = 1'000'000'000;
    long long power = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view text = digits.substr(e + 1);
        const bool negative = !text.empty() && text.front() == '-';
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            text.remove_prefix(1);
        }
        for (char c : text) {
            exponent = std::min(limit, exponent * 10 + (c - '0'));
        }
        exponent = negative ? -exponent : exponent;
    }
    power = std::clamp(power, -limit, limit);
    return power + exponent < 0;
}

} // namespace

ReadNumber read_number(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty()) {
        return {};
    }
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // The parsers would also take "inf" and "nan"; a number starts with a digit or a point.
    if (digits.empty() ||
        !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.')) {
        return {0.0f, not_a_number};
    }
    float value = 0.0f;
    switch (float_text::parse(digits, value)) {
    case float_text::Parsed::out_of_range:
        if (!below_float_range(digits)) {
            return {0.0f, "is out of the single-precision range"};
        }
        value = 0.0f; // a figure below the smallest single-precision value is 0
        break;
    case float_text::Parsed::invalid:
        return {0.0f, not_a_number};
    case float_text::Parsed::ok:
        break;
    }
    return {negative ? -value : value, nullptr};
}

ReadNumber read_figure(std::string_view text) {
    const ReadNumber number = read_number(text);
    if (number.error == nullptr && number.value < 0.0f) {
        return {0.0f, "is negative: figures are percentages of the gas"};
    }
    // "-0" and "-1e-46" are none of the component, like "0".
    return number.value == 0.0f ? ReadNumber{0.0f, number.error} : number;
}

void append_shortest(std::string& out, float value) {
    float_text::append_shortest(out, value);
}

void append_fixed(std::string& out, float value, int decimals) {
    if (!float_text::append_fixed(out, value, decimals)) {
        append_shortest(out, value); // beyond 10^50 or so: still exact, just not fixed
    }
}

} // namespace tervol
