/*
 * Exposes the core's names and texts to Python: component lookup, short warnings, the tuples of
 * component, column and unit names, and the argument checks of the analyses as an enum and two
 * functions. The tuples and string attributes are built once, when the module is set up, from the
 * core's constant lists.
 */
#include "bindings.hpp"

#include "tervol/analysis/arguments.hpp"
#include "tervol/analysis/blend.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <pybind11/stl.h>

#include <string_view>
#include <vector>

namespace tervol_python {

namespace {

// Each name is copied by pointer and length, so the views need no terminating null. It accepts any
// range whose elements convert to string_view, and returns a tuple, so Python cannot change it.
template <typename Names> py::tuple names_tuple(const Names& names) {
    py::list list;
    for (std::string_view name : names) {
        list.append(py::str(name.data(), name.size()));
    }
    return py::tuple(list);
}

} // namespace

void add_names(py::module_& module) {
    module.def(
        "component_index", [](const std::string& name) { return tervol::component_index(name); },
        py::arg("name"), "Slot index (0 to 16) of a component name, or None.");
    module.def("valid_component_names", &tervol::valid_component_names);
    module.def(
        "short_warning",
        [](std::int32_t status) { return std::string(tervol::short_warning(status)); },
        py::arg("status"));
    // The warning of a whole result, which its status alone does not tell (a
    // gas with nothing combustible has status 0): from the result dict's
    // flags.
    module.def(
        "result_warning",
        [](std::int32_t status, bool accepted, bool calculated, bool no_finite_result) {
            // Only these four fields are set from the arguments; every other field of the Result
            // keeps its default value.
            tervol::Result result;
            result.status = status;
            result.accepted = accepted;
            result.calculated = calculated;
            result.no_finite_result = no_finite_result;
            return std::string(tervol::short_warning(result));
        },
        py::arg("status"), py::arg("accepted"), py::arg("calculated"), py::arg("no_finite_result"));
    // Exported as a plain str attribute, the same way as blend_share_unit below.
    module.attr("no_combustible_remark") = std::string(tervol::no_combustible_remark);
    module.attr("component_formulas") = names_tuple(tervol::component_formulas);
    module.attr("result_columns") = names_tuple(tervol::result_columns);
    module.attr("unit_names") = names_tuple(tervol::unit_names);
    // property_columns pairs each name with a member pointer. Only the names go into the tuple.
    std::vector<std::string_view> properties;
    for (const tervol::PropertyColumn& column : tervol::property_columns) {
        properties.push_back(column.name);
    }
    module.attr("property_columns") = names_tuple(properties);
    module.attr("sweep_columns") = names_tuple(tervol::sweep_columns);
    module.attr("blend_share_unit") = std::string(tervol::blend_share_unit);

    // The values carry the core's names, so Python can pass them straight to argument_problem and
    // argument_range.
    py::enum_<tervol::Argument>(module, "Argument")
        .value("samples", tervol::Argument::samples)
        .value("seed", tervol::Argument::seed)
        .value("jobs", tervol::Argument::jobs)
        .value("scan_step", tervol::Argument::scan_step)
        .value("sensitivity_step", tervol::Argument::sensitivity_step)
        .value("target", tervol::Argument::target)
        .value("uncertainty", tervol::Argument::uncertainty);
    module.def("argument_problem", &tervol::argument_problem, py::arg("argument"), py::arg("value"),
               py::arg("name"),
               "Empty when the value lies in the argument's range, else the message.");
    module.def(
        "argument_range",
        [](tervol::Argument argument) { return std::string(tervol::argument_range(argument)); },
        py::arg("argument"));
    module.attr("not_a_number") = tervol::not_a_number;
}

} // namespace tervol_python
