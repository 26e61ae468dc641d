// Interim (see core_pending.hpp): the texts are mncalc's own, word for word,
// so that tables from both read the same.
#include "core_pending.hpp"

#include <stdexcept>

namespace tervol_python::pending {

namespace {

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view rejected =
    "input rejected: the sum of the components is not positive or differs from 100 by more "
    "than 1; nothing is calculated";

constexpr std::string_view base_meaning[5] = {
    "valid methane number",
    "methane number with inert gases extrapolated: combustible share below 40 %, or more "
    "than 60 % CO2 or N2",
    "a participating mixture group lies outside its measured range; its methane number is "
    "extrapolated",
    "the methane numbers of the participating mixture groups differ by more than 5; the "
    "result stands with reservation",
    "no valid methane number: the apportionment does not reproduce the composition, or too "
    "little combustible or too much CO2",
};

constexpr std::string_view high_hydrocarbons =
    "too much of the higher hydrocarbons: CxHy above 3 %, C5H12 above 3 % or both together "
    "above 5 % of the nitrogen-free gas";

constexpr std::string_view unknown = "status code not documented by the library";

constexpr std::string_view short_text[2][5] = {
    {"", "inert-gas correction extrapolated", "mixture group outside its measured range",
     "group methane numbers differ by more than 5", "no valid methane number"},
    {"high content of higher hydrocarbons",
     "high content of higher hydrocarbons; inert-gas correction extrapolated",
     "high content of higher hydrocarbons; mixture group outside its measured range",
     "high content of higher hydrocarbons; group methane numbers differ by more than 5",
     "high content of higher hydrocarbons; no valid methane number"},
};

} // namespace

std::optional<Unit> unit_from_name(std::string_view name) {
    if (name == "volume") {
        return Unit::volume;
    }
    if (name == "mol") {
        return Unit::mol;
    }
    if (name == "mass") {
        return Unit::mass;
    }
    return std::nullopt;
}

float composition_total(const tervol::Composition& figures) {
    float total = 0.0f;
    for (float value : figures) {
        total = static_cast<float>(static_cast<double>(total) + static_cast<double>(value));
    }
    return total;
}

tervol::Composition apportion_to_100(const tervol::Composition& figures, float total) {
    tervol::Composition apportioned{};
    for (std::size_t s = 0; s < figures.size(); ++s) {
        apportioned[s] = static_cast<float>(static_cast<double>(figures[s]) /
                                            static_cast<double>(total) * 100.0);
    }
    return apportioned;
}

tervol::Composition to_volume_percent(const tervol::Composition& figures, Unit unit) {
    if (unit != Unit::volume) {
        throw std::invalid_argument("mole and mass percent are not available in this build yet: "
                                    "give volume percent");
    }
    return figures;
}

std::optional<int> component_index(std::string_view name) {
    name = trimmed(name);
    for (std::size_t i = 0; i < component_formulas.size(); ++i) {
        if (equal_ignoring_case(name, component_formulas[i])) {
            return static_cast<int>(i);
        }
    }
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

std::vector<std::string_view> status_remarks(int32_t status) {
    if (status == -1) {
        return {rejected};
    }
    const int32_t base = status >= 10 ? status - 10 : status;
    if (base < 0 || base > 4 || status > 14) {
        return {unknown};
    }
    std::vector<std::string_view> remarks{base_meaning[base]};
    if (status >= 10) {
        remarks.push_back(high_hydrocarbons);
    }
    return remarks;
}

std::string_view short_warning(int32_t status) {
    if (status == -1) {
        return "input rejected: sum not within 99 to 101";
    }
    if (status < 0 || status > 14 || (status > 4 && status < 10)) {
        return unknown;
    }
    return short_text[status >= 10 ? 1 : 0][status % 10];
}

} // namespace tervol_python::pending
