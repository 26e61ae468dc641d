/*
 * Maps component names to indexes of component_formulas, comparing after trimming blanks and with
 * ASCII-only case folding. Also builds the list of valid names for messages.
 */
#include "tervol/text/component_names.hpp"

#include "text/text_blanks.hpp"

#include <cstddef>

namespace tervol {

namespace {

constexpr char ascii_upper(char c) {
    // Only ASCII letters are folded; every other byte must match exactly.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_upper(a[i]) != ascii_upper(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<int> component_index(std::string_view name) {
    name = trim_blanks(name);
    for (std::size_t i = 0; i < component_formulas.size(); ++i) {
        if (equal_ignoring_case(name, component_formulas[i])) {
            return static_cast<int>(i);
        }
    }
    // The alias is tried after the formulas, so a formula that matches ignoring case always wins.
    if (equal_ignoring_case(name, "C6+")) {
        return 11;
    }
    return std::nullopt;
}

std::string valid_component_names() {
    std::string text;
    for (std::string_view formula : component_formulas) {
        if (!text.empty()) {
            text += ", ";
        }
        text += formula;
    }
    text += " (C6+ for CxHy; any letter case)";
    return text;
}

} // namespace tervol
