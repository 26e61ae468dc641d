// A gas typed as NAME=VALUE pairs: "CH4=90" "c2h6=10" "C6+=0.1".
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/text/number_text.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tervol {

struct ComponentArguments {
    Composition figures{};                     // 0 for a component not named
    std::array<bool, component_count> given{}; // named by a pair
    std::string error;                         // empty when every pair was read
};

// Names in any letter case, each at most once; values as `read_value` reads
// them (figures of a gas by default). The error names the offending pair;
// the first fault ends the reading.
ComponentArguments
read_component_arguments(std::span<const std::string_view> pairs,
                         ReadNumber (*read_value)(std::string_view) = read_figure);

// The pairs of one line of text, separated by blanks, commas or semicolons.
std::vector<std::string_view> split_component_arguments(std::string_view text);

} // namespace tervol
