// What the binding files of the extension module share: the array types they
// take and the conversions from Python's arguments to the core's types.
#pragma once

#include "row_calculation.hpp"

#include "tervol/text/result_fields.hpp"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace tervol_python {

namespace py = pybind11;

using FloatArray = py::array_t<float, py::array::c_style>;
using StatusArray = py::array_t<std::int32_t, py::array::c_style>;
using FlagArray = py::array_t<std::uint8_t, py::array::c_style>;

// The unit of a name; ValueError for any other name.
tervol::Unit unit_named(const std::string& name);

// 17 single-precision figures; ValueError for any other shape.
tervol::Composition composition_from(const FloatArray& figures);

// The composition the calculation gets for figures entered in `unit`.
tervol::Composition prepared(const FloatArray& figures, const std::string& unit, bool normalize);

// The whole result as a dict of Python values (nested dicts and lists for
// the compositions, groups, target misses, inert-gas correction and
// properties), keyed as the core's table of result fields names them.
py::dict result_dict(const tervol::ResultSource& source);

// Ctrl-C during a long call. The StopCheck of `stop_check` is asked by the
// core on the calling thread while the interpreter lock is released; at
// most every 20 ms it takes the lock briefly and lets Python run its signal
// handlers (PyErr_CheckSignals). When a handler raised (KeyboardInterrupt
// for SIGINT), the call is asked to stop and the exception stays pending.
class InterruptCheck {
  public:
    tervol::StopCheck stop_check();
    // Raises the pending exception of a handler, if one stopped the call.
    void raise_if_interrupted() const;

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    bool interrupted_ = false;
};

// Runs `call(stop_requested)` without the interpreter lock, interruptible by
// Ctrl-C (see InterruptCheck): the KeyboardInterrupt is raised once every
// worker thread has ended.
template <typename Call> auto run_interruptible(Call&& call) {
    InterruptCheck check;
    try {
        const py::gil_scoped_release unlocked;
        return call(check.stop_check());
    } catch (const tervol::StopRequested&) {
        check.raise_if_interrupted(); // the lock is held again here
        throw;
    }
}

void add_gas_functions(py::module_& module);      // calculate_rows, calculate, report
void add_blend_functions(py::module_& module);    // sweep, blend_limit, biogas
void add_analysis_functions(py::module_& module); // sensitivity, uncertainty
void add_names(py::module_& module);              // components, columns, status texts
void add_csv_reader(py::module_& module);         // CsvFrameReader, under read_csv

} // namespace tervol_python
