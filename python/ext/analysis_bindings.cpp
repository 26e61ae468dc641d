/*
 * Python bindings for the two analyses of a single gas, sensitivity and Monte Carlo uncertainty.
 * Each function turns the arrays and unit name into core types, runs the analysis through
 * run_interruptible so that the interpreter lock is released and Ctrl-C can stop it, and then
 * copies the core's result struct into a dict. own_result adds the gas's own result, computed on
 * the normalized composition converted to volume percent, while the total it reports is that of
 * the figures as entered.
 */
#include "bindings.hpp"

#include "tervol/analysis/analysis.hpp"

#include <pybind11/stl.h>

namespace tervol_python {

namespace {

// The result of the gas itself as a dict, with the composition the analysis
// calculated: scaled to 100 and converted to volume percent.
py::dict own_result(const tervol::Composition& composition, tervol::Unit unit,
                    const tervol::Result& result) {
    // Normalization comes before unit conversion, matching the own_result comment above: scaled to
    // 100, then given in volume percent.
    const tervol::Composition calculated =
        tervol::to_volume_percent(tervol::normalized(composition), unit);
    return result_dict({result, calculated, tervol::composition_total(composition)});
}

py::dict sensitivity_py(const FloatArray& figures, const std::string& unit, float step_percent) {
    const tervol::Composition composition = composition_from(figures);
    const tervol::Unit unit_of_figures = unit_named(unit);
    // The core calls the stop check while it works; if it throws StopRequested, run_interruptible
    // turns that into the pending KeyboardInterrupt.
    const tervol::Sensitivity found = run_interruptible([&](const tervol::StopCheck&
                                                                stop_requested) {
        return tervol::sensitivity(composition, {unit_of_figures, step_percent, stop_requested});
    });
    py::list components;
    // Components are listed in the order components_by_magnitude returns them, not in slot order.
    for (const tervol::ComponentSensitivity& component : tervol::components_by_magnitude(found)) {
        py::dict c;
        c["slot"] = component.slot;
        c["percent"] = component.percent;
        c["mn_per_point"] = component.methane_number_per_point;
        c["step_percent"] = component.step_percent;
        c["status_changes"] = component.status_changes;
        c["defined"] = component.defined;
        components.append(c);
    }
    py::dict d;
    d["result"] = own_result(composition, unit_of_figures, found.result);
    d["components"] = components;
    return d;
}

py::dict uncertainty_py(const FloatArray& figures, const FloatArray& standard_uncertainties,
                        const std::string& unit, std::size_t samples, std::uint64_t seed,
                        unsigned jobs) {
    const tervol::Composition composition = composition_from(figures);
    const tervol::Composition uncertainties = composition_from(standard_uncertainties);
    tervol::UncertaintyOptions options;
    options.unit = unit_named(unit);
    options.samples = samples;
    options.seed = seed;
    options.jobs = jobs;
    const tervol::Uncertainty found =
        run_interruptible([&](const tervol::StopCheck& stop_requested) {
            // The stop check exists only inside the call, so it is set in options here, just
            // before the analysis starts.
            options.stop_requested = stop_requested;
            return tervol::uncertainty(composition, uncertainties, options);
        });
    py::dict d;
    d["result"] = own_result(composition, options.unit, found.result);
    d["samples"] = found.samples;
    d["valid_samples"] = found.valid_samples;
    d["mn_mean"] = found.mean;
    d["mn_std"] = found.standard_deviation;
    d["mn_p2_5"] = found.p2_5;
    d["mn_p97_5"] = found.p97_5;
    d["status_changed_percent"] = found.status_changed_percent;
    d["invalid_percent"] = found.invalid_percent;
    return d;
}

} // namespace

void add_analysis_functions(py::module_& module) {
    // noconvert makes the figure arrays arrive as C-ordered float32 arrays as they are; pybind11
    // will not cast any other dtype or layout for them.
    module.def("sensitivity", &sensitivity_py, py::arg("figures").noconvert(), py::arg("unit"),
               py::arg("step_percent"), "Sensitivities of one gas, as a dict.");
    module.def("uncertainty", &uncertainty_py, py::arg("figures").noconvert(),
               py::arg("standard_uncertainties").noconvert(), py::arg("unit"), py::arg("samples"),
               py::arg("seed"), py::arg("jobs"), "Monte Carlo spread of one gas, as a dict.");
}

} // namespace tervol_python
