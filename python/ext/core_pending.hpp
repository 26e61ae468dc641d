// Interim: the entry units, the component names, the status texts and the
// result column names that mncalc uses, for the Python package until the
// core offers them to every front end; this file then goes. Volume percent
// only: mole and mass percent need the dialog's conversion, which only the
// core may share.
#pragma once

#include "tervol/calculation.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervol_python::pending {

enum class Unit { volume, mol, mass };
std::optional<Unit> unit_from_name(std::string_view name);
float composition_total(const tervol::Composition& figures);
tervol::Composition apportion_to_100(const tervol::Composition& figures, float total);
tervol::Composition to_volume_percent(const tervol::Composition& figures, Unit unit);

inline constexpr std::array<std::string_view, 17> component_formulas = {
    "CO",    "C4H6", "C4H8", "C2H4",  "C3H6", "H2S", "H2", "C3H8", "C2H6",
    "C4H10", "CH4",  "CxHy", "C5H12", "N2",   "CO2", "O2", "H2O"};
std::optional<int> component_index(std::string_view name);
std::string valid_component_names();
std::vector<std::string_view> status_remarks(int32_t status);
std::string_view short_warning(int32_t status);

inline constexpr std::array<std::string_view, 4> result_columns = {"mn", "mn_inert_free",
                                                                   "status", "warning"};
struct PropertyColumn {
    std::string_view name;
    float tervol::GasProperties::*member;
};
inline constexpr std::array<PropertyColumn, 6> property_columns = {{
    {"heating_value_kj_per_kg", &tervol::GasProperties::heating_value},
    {"air_requirement_kg_per_kg", &tervol::GasProperties::air_requirement},
    {"density_kg_per_m3", &tervol::GasProperties::density},
    {"real_gas_factor", &tervol::GasProperties::real_gas_factor},
    {"gas_constant_j_per_kg_k", &tervol::GasProperties::gas_constant},
    {"isentropic_exponent", &tervol::GasProperties::isentropic_exponent},
}};

} // namespace tervol_python::pending
