// tervol._tervol: the compiled part of the Python package. It converts
// between NumPy and the core's types and runs the loops; the Python modules
// name things and build the DataFrames.
#include "bindings.hpp"

#include "tervol/platform/floating_point_guard.hpp"

#include <algorithm>
#include <optional>
#include <thread>

namespace {

// `with DefaultFloatingPoint():` computes in the default floating-point
// environment of the library and gives the calling thread its own settings
// back at the end: the package's functions hold it around everything they
// compute, NumPy's conversions to single precision included.
class DefaultFloatingPoint {
  public:
    void enter() { guard_.emplace(); }
    void exit() { guard_.reset(); }

  private:
    std::optional<tervol::FloatingPointGuard> guard_;
};

} // namespace

PYBIND11_MODULE(_tervol, module) {
    module.doc() = "Compiled part of the tervol package; use the functions of tervol itself.";
    tervol_python::add_gas_functions(module);
    tervol_python::add_blend_functions(module);
    tervol_python::add_analysis_functions(module);
    tervol_python::add_names(module);
    tervol_python::add_csv_reader(module);
    namespace py = pybind11;
    py::class_<DefaultFloatingPoint>(module, "DefaultFloatingPoint")
        .def(py::init<>())
        .def("__enter__", &DefaultFloatingPoint::enter)
        .def("__exit__", [](DefaultFloatingPoint& self, const py::args&) { self.exit(); });
    module.def("hardware_threads",
               [] { return std::max(1U, std::thread::hardware_concurrency()); });
}
