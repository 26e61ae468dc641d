/*
 * Turns NAME=VALUE arguments into one gas, with each figure in its component's slot. It stops at
 * the first malformed pair, unknown name, repeated component or unreadable value, and describes
 * that problem in `error`. The figures read before the problem are kept. `read_value` decides how
 * a value's text becomes a number and what counts as an error.
 */
#include "component_arguments.hpp"

#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"
#include "text_util.hpp"

#include <array>

namespace mncalc {

ComponentArguments read_component_arguments(const std::vector<std::string>& arguments,
                                            tervol::ReadNumber (*read_value)(std::string_view)) {
    ComponentArguments read;
    auto& given = read.given;
    for (const std::string& argument : arguments) {
        // Only the first '=' splits the pair. For "CH4=9=0" the name is "CH4" and the whole of
        // "9=0" goes to read_value.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            read.error = "'" + argument + "' is not NAME=VALUE, e.g. CH4=90";
            return read;
        }
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const std::string_view value = std::string_view(argument).substr(equals + 1);
        const auto index = tervol::component_index(name);
        if (!index) {
            read.error = "unknown component '" + std::string(name) +
                         "'; valid names: " + tervol::valid_component_names();
            return read;
        }
        const auto slot = static_cast<std::size_t>(*index);
        // A repeated name is refused even when both values are equal, and before its value is
        // read.
        if (given[slot]) {
            read.error = std::string(tervol::component_formulas[slot]) + " is given twice";
            return read;
        }
        // The slot is marked as given before its value is parsed, so a slot can be marked even
        // when its value is then refused.
        given[slot] = true;
        const tervol::ReadNumber number = read_value(value);
        if (number.error != nullptr) {
            read.error = "the value " + quoted_for_message(value) + " of " +
                         std::string(tervol::component_formulas[slot]) + " " + number.error;
            return read;
        }
        read.entries[slot] = number.value;
    }
    return read;
}

} // namespace mncalc
