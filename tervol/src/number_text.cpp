#include "tervol/number_text.hpp"

#include "float_text.hpp"
#include "text_blanks.hpp"

namespace tervol {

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
        return {0.0f, "is not a number"};
    }
    float value = 0.0f;
    switch (float_text::parse(digits, value)) {
    case float_text::Parsed::out_of_range:
        return {0.0f, "is out of the single-precision range"};
    case float_text::Parsed::invalid:
        return {0.0f, "is not a number"};
    case float_text::Parsed::ok:
        break;
    }
    return {negative ? -value : value, nullptr};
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
