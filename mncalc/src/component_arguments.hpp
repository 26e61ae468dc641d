// One gas from NAME=VALUE arguments, as the core reads such pairs.
#pragma once

#include "tervol/text/component_arguments.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace mncalc {

using tervol::ComponentArguments;

inline ComponentArguments
read_component_arguments(const std::vector<std::string>& arguments,
                         tervol::ReadNumber (*read_value)(std::string_view) = tervol::read_figure) {
    const std::vector<std::string_view> pairs(arguments.begin(), arguments.end());
    return tervol::read_component_arguments(pairs, read_value);
}

} // namespace mncalc
