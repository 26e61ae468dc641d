// What the binding files of the extension module share: the array types they
// take and the conversions from Python's arguments to the core's types.
#pragma once

#include "row_calculation.hpp"

#include "tervol/text/result_fields.hpp"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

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

void add_gas_functions(py::module_& module);      // calculate_rows, calculate, report
void add_blend_functions(py::module_& module);    // sweep, blend_limit, biogas
void add_analysis_functions(py::module_& module); // sensitivity, uncertainty
void add_names(py::module_& module);              // components, columns, status texts
void add_csv_reader(py::module_& module);         // CsvFrameReader, under read_csv

} // namespace tervol_python
