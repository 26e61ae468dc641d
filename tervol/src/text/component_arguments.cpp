/*
 * Turns NAME=VALUE texts into per-component figures and given flags, stopping at the first bad
 * pair with a message in error. split_component_arguments cuts a free-form text into such pairs,
 * using blanks, commas and semicolons as separators.
 */
#include "tervol/text/component_arguments.hpp"

#include "tervol/text/component_names.hpp"
#include "tervol/text/message_text.hpp"

namespace tervol {

ComponentArguments read_component_arguments(std::span<const std::string_view> pairs,
                                            ReadNumber (*read_value)(std::string_view)) {
    ComponentArguments read;
    for (const std::string_view pair : pairs) {
        // Only the first '=' splits the pair, so any later '=' belongs to the value. "CH4=" passes
        // an empty value to read_value.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            read.error = quoted_for_message(pair) + " is not NAME=VALUE, e.g. CH4=90";
            return read;
        }
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        const auto index = component_index(name);
        if (!index) {
            read.error = "unknown component " + quoted_for_message(name) +
                         "; valid names: " + valid_component_names();
            return read;
        }
        const auto slot = static_cast<std::size_t>(*index);
        // C6+ and CxHy resolve to the same index, so giving both counts as giving that component
        // twice.
        if (read.given[slot]) {
            read.error = std::string(component_formulas[slot]) + " is given twice";
            return read;
        }
        // The flag is set before the value is read. After a bad value, given shows the slot as
        // given, but its figure is not filled.
        read.given[slot] = true;
        const ReadNumber number = read_value(value);
        if (number.error != nullptr) {
            read.error = "the value " + quoted_for_message(value) + " of " +
                         std::string(component_formulas[slot]) + " " + number.error;
            return read;
        }
        read.figures[slot] = number.value;
    }
    return read;
}

std::vector<std::string_view> split_component_arguments(std::string_view text) {
    constexpr std::string_view separators = " \t\r\n\f\v,;";
    std::vector<std::string_view> pairs;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // With no later separator, the length npos takes the rest of the text. For example,
        // "CH4=90, N2=10" gives "CH4=90" and "N2=10", and a text of separators only gives an empty
        // vector.
        pairs.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(separators, end);
    }
    return pairs;
}

} // namespace tervol
