#include "bindings.hpp"

#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <pybind11/stl.h>

namespace tervol_python {

namespace {

py::dict properties_dict(const tervol::GasProperties& properties) {
    py::dict d;
    for (const tervol::PropertyColumn& column : tervol::property_columns) {
        d[py::str(column.name.data(), column.name.size())] = properties.*column.member;
    }
    d["volumetric_heating_value_kwh_per_m3"] = properties.volumetric_heating_value;
    d["volumetric_air_requirement_m3_per_m3"] = properties.volumetric_air_requirement;
    return d;
}

py::dict inert_dict(const tervol::InertCorrection& inert) {
    py::dict d;
    d["combustible"] = inert.combustible;
    d["co2"] = inert.co2;
    d["n2"] = inert.n2;
    d["combustible_below_range"] = inert.combustible_below_range;
    d["co2_above_range"] = inert.co2_above_range;
    d["n2_above_range"] = inert.n2_above_range;
    d["mn_at_gas"] = inert.methane_number_at_gas;
    d["combustible_n2_free"] = inert.combustible_n2_free;
    d["co2_n2_free"] = inert.co2_n2_free;
    d["mn_n2_free"] = inert.methane_number_n2_free;
    d["mn_pure_methane"] = inert.methane_number_pure_methane;
    return d;
}

py::dict group_dict(const tervol::GroupResult& group) {
    py::dict d;
    d["group"] = group.group;
    d["mn"] = group.methane_number;
    d["share"] = group.share;
    d["position_share"] = group.position_share;
    d["extrapolated"] = group.extrapolated;
    return d;
}

py::dict miss_dict(const tervol::TargetMiss& miss) {
    py::dict d;
    d["slot"] = miss.slot;
    d["target_share"] = miss.target_share;
    d["apportioned_total"] = miss.apportioned_total;
    return d;
}

// The first `count` items, each as a dict.
template <typename Item, std::size_t capacity>
py::list list_of(const std::array<Item, capacity>& items, int count,
                 py::dict (*to_dict)(const Item&)) {
    py::list list;
    for (int i = 0; i < count; ++i) {
        list.append(to_dict(items[static_cast<std::size_t>(i)]));
    }
    return list;
}

} // namespace

py::dict result_dict(const tervol::Composition& composition, const tervol::Result& result) {
    py::dict d;
    d["composition"] = composition;
    d["accepted"] = result.accepted;
    d["calculated"] = result.calculated;
    d["optimised"] = result.optimised;
    d["status"] = result.status;
    py::list remarks;
    for (std::string_view remark : tervol::status_remarks(result)) {
        remarks.append(py::str(remark.data(), remark.size()));
    }
    d["remarks"] = remarks;
    d["mn"] = result.methane_number;
    d["mn_inert_free"] = result.methane_number_inert_free;
    d["mn_lambda1"] = result.lambda1_methane_number;
    d["iterations"] = result.iterations;
    d["spread"] = result.spread;
    d["high_hydrocarbons"] = result.high_hydrocarbons;
    d["groups"] = list_of(result.groups, result.group_count, group_dict);
    d["target_misses"] = list_of(result.target_misses, result.target_miss_count, miss_dict);
    d["inert"] = inert_dict(result.inert);
    d["properties"] = properties_dict(result.properties);
    return d;
}

} // namespace tervol_python
