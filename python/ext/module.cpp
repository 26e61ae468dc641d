// tervol._tervol: the compiled part of the Python package. It converts
// between NumPy and the core's types and runs the loops; the Python modules
// name things and build the DataFrames.
#include "bindings.hpp"

#include <algorithm>
#include <thread>

PYBIND11_MODULE(_tervol, module) {
    module.doc() = "Compiled part of the tervol package; use the functions of tervol itself.";
    tervol_python::add_gas_functions(module);
    tervol_python::add_blend_functions(module);
    tervol_python::add_analysis_functions(module);
    tervol_python::add_names(module);
    tervol_python::add_csv_reader(module);
    module.def("hardware_threads",
               [] { return std::max(1U, std::thread::hardware_concurrency()); });
}
