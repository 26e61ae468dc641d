/*
 * Python bindings for blends of a base gas and an admixture: checking one gas as entered, a sweep
 * over admixture percentages, the admixture limit for a target methane number, and the library's
 * biogas composition. Long calls go through run_interruptible, and the results come back as NumPy
 * arrays or dicts, with NaN wherever there is no methane number. sweep and blend_limit take volume
 * compositions already scaled to 100, as blend_gas and biogas return them.
 */
#include "bindings.hpp"

#include "tervol/analysis/blend.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/composition/entry.hpp"
#include "tervol/text/status_text.hpp"

#include <pybind11/stl.h>

#include <limits>
#include <vector>

namespace tervol_python {

namespace {

// A gas of a blend as entered: its volume composition scaled to 100, or the
// refusal of its total ("add up to 50, not 99 to 101").
py::tuple blend_gas_py(const FloatArray& figures, const std::string& unit, bool normalize) {
    // volume_composition returns nothing when the total is refused; the message then comes from
    // the total of the figures as entered.
    const tervol::EntrySettings settings{unit_named(unit), normalize};
    const tervol::Composition entries = composition_from(figures);
    const auto volume = tervol::volume_composition(entries, settings);
    if (!volume) {
        return py::make_tuple(
            py::none(), tervol::entry_total_problem(tervol::composition_total(entries), settings));
    }
    // This array constructor copies the composition, so the array owns its data once the local
    // goes away.
    return py::make_tuple(FloatArray(static_cast<py::ssize_t>(volume->size()), volume->data()),
                          py::none());
}

// Both gases are volume compositions scaled to 100 (blend_gas, biogas).
py::tuple sweep_py(const FloatArray& base, const FloatArray& admixture, const FloatArray& percents,
                   unsigned jobs) {
    // The percentages must be a flat array and are checked before the compositions.
    if (percents.ndim() != 1) {
        throw py::value_error("the admixture percents are one list of numbers");
    }
    const tervol::Composition base_gas = composition_from(base);
    const tervol::Composition admixture_gas = composition_from(admixture);
    const std::vector<float> at(percents.data(), percents.data() + percents.shape(0));
    const std::vector<tervol::Result> results =
        run_interruptible([&](const tervol::StopCheck& stop_requested) {
            return tervol::sweep(base_gas, admixture_gas, at, jobs, stop_requested);
        });
    const auto count = static_cast<py::ssize_t>(results.size());
    FloatArray mn(count);
    FloatArray mn_inert_free(count);
    StatusArray status(count);
    py::list warnings;
    // NaN stands in for a missing methane number so the arrays stay float; the status is always
    // set, and the warning is empty for a valid result.
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    for (py::ssize_t i = 0; i < count; ++i) {
        const tervol::Result& result = results[static_cast<std::size_t>(i)];
        const bool has_mn = tervol::has_methane_number(result);
        mn.mutable_at(i) = has_mn ? result.methane_number : none;
        mn_inert_free.mutable_at(i) = has_mn ? result.methane_number_inert_free : none;
        status.mutable_at(i) = result.status;
        warnings.append(std::string(tervol::short_warning(result)));
    }
    return py::make_tuple(mn, mn_inert_free, status, warnings);
}

py::dict blend_limit_py(const FloatArray& base, const FloatArray& admixture, float target,
                        float scan_step, bool raising) {
    const tervol::Composition base_gas = composition_from(base);
    const tervol::Composition admixture_gas = composition_from(admixture);
    const tervol::BlendLimit limit =
        run_interruptible([&](const tervol::StopCheck& stop_requested) {
            const tervol::BlendLimitOptions options{scan_step, stop_requested};
            // `raising` picks raise_limit instead of blend_limit; both take the same options.
            return raising ? tervol::raise_limit(base_gas, admixture_gas, target, options)
                           : tervol::blend_limit(base_gas, admixture_gas, target, options);
        });
    // The blend is mixed again at the limit that was found, so the result dict describes that
    // blend's composition and total.
    const tervol::Composition blend = tervol::mix(base_gas, admixture_gas, limit.limit_percent);
    py::dict d;
    d["kind"] = std::string(tervol::limit_kind_name(limit.kind));
    d["limit_percent"] = limit.limit_percent;
    d["mn"] = tervol::has_methane_number(limit.result) ? limit.methane_number
                                                       : std::numeric_limits<float>::quiet_NaN();
    d["status"] = limit.status;
    d["doubtful_on_the_way"] = limit.doubtful_on_the_way;
    d["calculations"] = limit.calculations;
    d["result"] = result_dict({limit.result, blend, tervol::composition_total(blend)});
    return d;
}

} // namespace

void add_blend_functions(py::module_& module) {
    module.def("blend_gas", &blend_gas_py, py::arg("figures").noconvert(), py::arg("unit"),
               py::arg("normalize"),
               "A gas of a blend: (volume composition, None) or (None, refusal).");
    module.def("sweep", &sweep_py, py::arg("base").noconvert(), py::arg("admixture").noconvert(),
               py::arg("percents").noconvert(), py::arg("jobs"),
               "Methane numbers along a blend, as three arrays.");
    module.def("blend_limit", &blend_limit_py, py::arg("base").noconvert(),
               py::arg("admixture").noconvert(), py::arg("target"), py::arg("scan_step"),
               py::arg("raising"), "The admixture limit for a target methane number, as a dict.");
    module.def("biogas", [] {
        // The library's biogas composition is returned as a copied array, ready to pass to
        // blend_gas or sweep.
        const tervol::Composition biogas = tervol::biogas();
        return FloatArray(static_cast<py::ssize_t>(biogas.size()), biogas.data());
    });
}

} // namespace tervol_python
