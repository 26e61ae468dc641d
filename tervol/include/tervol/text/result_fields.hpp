// The whole result of one gas as named fields: one table of the keys, units
// and meanings that every front end writes (mncalc's JSON, the Python
// package's result dict, the web page's result), and one walk over a result
// that hands each field to a visitor, so that each front end only says how a
// value is written.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/entry.hpp"
#include "tervol/text/result_columns.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace tervol {

struct ResultField {
    std::string_view key;
    std::string_view unit;    // empty when the value has none
    std::string_view meaning; // one short sentence
    // Gas properties: the name in the text report and on the page, and the
    // state the value holds at ("at 273.15 K and 101325 Pa"); empty for
    // other fields.
    std::string_view label = {};
    std::string_view conditions = {};
};

// The fields of the result object, in the order the walk gives them. The
// entry fields (unit to entered) come only where the front end has the
// figures as entered.
struct GasFields {
    ResultField unit, normalize, entered, entry_total, composition, status, remarks, accepted, mn,
        mn_display, mn_inert_free, mn_lambda1, calculated, optimised, no_finite_result, iterations,
        spread, high_hydrocarbons, groups, target_misses, inert, properties;
};

inline constexpr GasFields gas_fields{
    .unit = {"unit", "", "Unit of the figures as entered: volume, mol or mass percent."},
    .normalize = {"normalize", "", "The figures were scaled to a total of 100 first."},
    .entered = {"entered", "%", "The figures as entered, by component, in their unit."},
    .entry_total = {"entry_total", "%", "Sum of the figures as entered, in their unit."},
    .composition = {"composition", "volume %",
                    "The composition handed to the calculation, by component."},
    .status = {result_columns[2], "", "Status code: -1, 0 to 4, plus 10 for higher hydrocarbons."},
    .remarks = {"remarks", "", "One sentence per remark the status carries."},
    .accepted = {"accepted", "", "The sum check passed (the status is not -1)."},
    .mn = {result_columns[0], "", "Methane number; null when the gas was rejected."},
    .mn_display = {"mn_display", "",
                   "The methane number as the dialog shows it (\"80\", \"78 ?\", or empty)."},
    .mn_inert_free = {result_columns[1], "", "Methane number of the gas without its inert gases."},
    .mn_lambda1 = {"mn_lambda1", "", "Methane number with CO2 and N2 at lambda = 1."},
    .calculated = {"calculated", "", "The core calculation ran (the gas has a combustible part)."},
    .optimised = {"optimised", "", "The apportionment and optimisation ran."},
    .no_finite_result = {"no_finite_result", "",
                         "Nothing was left to rate, or no finite methane number came out."},
    .iterations = {"iterations", "", "Iterations of the optimisation."},
    .spread = {"spread", "", "Largest minus smallest group methane number in the last iteration."},
    .high_hydrocarbons = {"high_hydrocarbons", "",
                          "The gas holds too much of the higher "
                          "hydrocarbons."},
    .groups = {"groups", "", "The mixture groups that hold part of the gas, ascending number."},
    .target_misses = {"target_misses", "",
                      "Components whose apportioned total misses their share by over 2 %."},
    .inert = {"inert", "", "The correction for the inert gases CO2 and N2."},
    .properties = {"properties", "",
                   "Properties of the gas as given; null when the gas was rejected."},
};

// One entry of `groups`.
struct GroupFields {
    ResultField group, mn, share, position_share, extrapolated;
};

inline constexpr GroupFields group_fields{
    .group = {"group", "", "Group number, 1 to 18."},
    .mn = {"mn", "", "Methane number of the group's own composition."},
    .share = {"share", "% of the combustible gas", "The group's share of the combustible gas."},
    .position_share = {"position_share", "% of the group", "Shares of positions 1 to 3."},
    .extrapolated = {"extrapolated", "", "A member lies outside the group's measured range."},
};

// One entry of `target_misses`.
struct TargetMissFields {
    ResultField slot, component, target_share, apportioned_total;
};

inline constexpr TargetMissFields target_miss_fields{
    .slot = {"slot", "", "Slot of the component, 1 to 17."},
    .component = {"component", "", "Formula of the component."},
    .target_share = {"target_share", "% of the combustible gas", "The component's share."},
    .apportioned_total = {"apportioned_total", "% of the combustible gas",
                          "What the groups hold of it after the apportionment."},
};

// The object `inert`.
struct InertFields {
    ResultField combustible, co2, n2, combustible_below_range, co2_above_range, n2_above_range,
        mn_at_gas, combustible_n2_free, co2_n2_free, mn_n2_free, mn_pure_methane;
};

inline constexpr InertFields inert_fields{
    .combustible = {"combustible", "% of the gas", "Weighted sum of the combustible part."},
    .co2 = {"co2", "% of the normalised gas", "Carbon dioxide."},
    .n2 = {"n2", "% of the normalised gas", "Nitrogen."},
    .combustible_below_range = {"combustible_below_range", "", "The combustible sum is below 40."},
    .co2_above_range = {"co2_above_range", "", "CO2 is above 60 %."},
    .n2_above_range = {"n2_above_range", "", "N2 is above 60 %."},
    .mn_at_gas = {"mn_at_gas", "", "Inert-group methane number at (combustible, CO2)."},
    .combustible_n2_free = {"combustible_n2_free", "% of the N2-free gas",
                            "Combustible sum of the gas without nitrogen."},
    .co2_n2_free = {"co2_n2_free", "% of the N2-free gas", "CO2 of the gas without nitrogen."},
    .mn_n2_free = {"mn_n2_free", "", "Inert-group methane number at the N2-free proportions."},
    .mn_pure_methane = {"mn_pure_methane", "", "Inert-group methane number at (100, 0)."},
};

// The object `properties`: the six property columns of the CSV output
// (property_columns, same names and order), then the volumetric figures.
struct PropertyField {
    ResultField field;
    float GasProperties::*member;
};

inline constexpr std::string_view standard_state = "at 273.15 K and 101325 Pa";

inline constexpr std::array<PropertyField, 8> property_fields = {{
    {{property_columns[0].name, "kJ/kg", "Lower heating value of the gas.", "Lower heating value"},
     property_columns[0].member},
    {{property_columns[1].name, "kg air/kg gas", "Minimum air for complete combustion.",
      "Minimum air requirement"},
     property_columns[1].member},
    {{property_columns[2].name, "kg/m3", "Density of the gas.", "Density", standard_state},
     property_columns[2].member},
    {{property_columns[3].name, "", "pv/RT of the gas.", "Real-gas factor"},
     property_columns[3].member},
    {{property_columns[4].name, "J/(kg K)", "Specific gas constant.", "Gas constant"},
     property_columns[4].member},
    {{property_columns[5].name, "", "Ratio of the specific heats.", "Isentropic exponent"},
     property_columns[5].member},
    {{"volumetric_heating_value_kwh_per_m3", "kWh/m3", "Lower heating value per volume.",
      "Volumetric heating value", standard_state},
     &GasProperties::volumetric_heating_value},
    {{"volumetric_air_requirement_m3_per_m3", "m3 air/m3 gas",
      "Minimum air for complete combustion per volume.", "Volumetric air requirement"},
     &GasProperties::volumetric_air_requirement},
}};

// Receives the fields one after another. `key` is the field's key, empty for
// the items of an array and for the outermost object.
class ResultVisitor {
  public:
    virtual void number(std::string_view key, float value) = 0;
    virtual void integer(std::string_view key, std::int64_t value) = 0;
    virtual void boolean(std::string_view key, bool value) = 0;
    virtual void text(std::string_view key, std::string_view value) = 0;
    virtual void null(std::string_view key) = 0;
    virtual void begin_object(std::string_view key) = 0;
    virtual void end_object() = 0;
    virtual void begin_array(std::string_view key) = 0;
    virtual void end_array() = 0;

  protected:
    ~ResultVisitor() = default;
};

// The figures as entered, where the front end has them.
struct EntryFields {
    EntrySettings settings;
    const Composition& figures;
};

// The result of one gas with what it was calculated from.
struct ResultSource {
    const Result& result;
    const Composition& composition; // volume percent handed to the calculation
    float entry_total = 0.0f;       // of the figures as entered [% in their unit]
    const EntryFields* entry = nullptr;
};

// Hands the whole result to `visitor` as one object: the entry fields when
// `source.entry` is set, then every field of gas_fields in its order, the
// methane numbers and properties null when the gas was rejected.
void visit_result(const ResultSource& source, ResultVisitor& visitor);

} // namespace tervol
