// Names of the result columns (CSV headings, JSON keys) that every front end
// writes, so that a table from mncalc, the Python package and the web page
// reads the same.
#pragma once

#include "tervol/calculation/calculation.hpp"

#include <array>
#include <string_view>

namespace tervol {

// Appended to every calculated gas, in this order.
inline constexpr std::array<std::string_view, 4> result_columns = {
    "mn",            // methane number (METHAN's third argument)
    "mn_inert_free", // inert-free methane number
    "status",        // status code: -1, 0 to 4, +10
    "warning"};      // short_warning(status); empty for 0

// The gas properties as columns, in their order.
struct PropertyColumn {
    std::string_view name;
    float GasProperties::*member;
};

inline constexpr std::array<PropertyColumn, 6> property_columns = {{
    {"heating_value_kj_per_kg", &GasProperties::heating_value},
    {"air_requirement_kg_per_kg", &GasProperties::air_requirement},
    {"density_kg_per_m3", &GasProperties::density},
    {"real_gas_factor", &GasProperties::real_gas_factor},
    {"gas_constant_j_per_kg_k", &GasProperties::gas_constant},
    {"isentropic_exponent", &GasProperties::isentropic_exponent},
}};

// A blend curve: one row per admixture percent.
inline constexpr std::array<std::string_view, 5> sweep_columns = {
    "admixture_percent", "mn", "mn_inert_free", "status", "warning"};

// A blend limit of one base gas.
inline constexpr std::array<std::string_view, 3> blend_limit_columns = {
    "limit_percent", // admixture [% of the blend], three decimals
    "mn_at_limit",   // methane number at the limit
    "limit_kind"};   // limit_kind_name(...)

// The Monte Carlo spread of one gas.
inline constexpr std::array<std::string_view, 4> uncertainty_columns = {"mn_mean", "mn_std",
                                                                        "mn_p2_5", "mn_p97_5"};

} // namespace tervol
