// One gas from NAME=VALUE arguments.
#pragma once

#include "gas_evaluation.hpp"

#include "tervol/text/number_text.hpp"

#include <array>
#include <string>
#include <vector>

namespace mncalc {

struct ComponentArguments {
    EntryValues entries{};
    std::array<bool, tervol::component_count> given{}; // named by an argument
    std::string error;                                 // empty when every argument was read
};

// "CH4=90" "c2h6=10" "C6+=0.1": names in any letter case, each at most once;
// values as `read_value` reads them (figures of a gas by default). The
// error names the offending argument.
ComponentArguments
read_component_arguments(const std::vector<std::string>& arguments,
                         tervol::ReadNumber (*read_value)(std::string_view) = tervol::read_figure);

} // namespace mncalc
