/*
 * Registers three gas functions with the extension module. calculate_rows fills NumPy arrays the
 * caller has allocated, for many gases. calculate returns the whole result of one gas as a dict,
 * and report returns a printed report as bytes. calculate_rows checks the shape of every array
 * against the row count of the figures before it takes raw pointers, then runs the row loop of
 * row_calculation through run_interruptible. calculate and report take a single composition
 * through the bindings helpers (composition_from, unit_named, prepared) and the core's entry and
 * calculation functions.
 */
#include "bindings.hpp"

#include "tervol/text/result_columns.hpp"

#include <pybind11/stl.h>

#include <optional>
#include <sstream>

namespace tervol_python {

namespace {

// Only the first extent is checked. A zero-dimensional array, or one whose first extent differs
// from rows, throws value_error naming the argument.
void check_row_output(const py::array& array, py::ssize_t rows, const char* name) {
    if (array.ndim() < 1 || array.shape(0) != rows) {
        throw py::value_error(std::string(name) + " must have one element per row");
    }
}

// Every array is checked before any pointer is taken, so the loop below writes only within the
// given arrays.
void calculate_rows_py(const FloatArray& figures, const FlagArray& skip, const std::string& unit,
                       bool normalize, unsigned threads, FloatArray mn, FloatArray mn_inert_free,
                       StatusArray status, FlagArray nothing_combustible,
                       std::optional<FloatArray> properties) {
    // One row per gas, 17 figures per row in slot order, laid out row-major as calculate_rows
    // reads them.
    if (figures.ndim() != 2 || figures.shape(1) != tervol::component_count) {
        throw py::value_error("the figures must have the shape (n, 17)");
    }
    const py::ssize_t rows = figures.shape(0);
    check_row_output(skip, rows, "skip");
    check_row_output(mn, rows, "mn");
    check_row_output(mn_inert_free, rows, "mn_inert_free");
    check_row_output(status, rows, "status");
    check_row_output(nothing_combustible, rows, "nothing_combustible");
    // The fourth member of the aggregate is properties. It stays nullptr here and is set below
    // only when a properties array is given.
    RowOutputs out{mn.mutable_data(), mn_inert_free.mutable_data(), status.mutable_data(), nullptr,
                   nothing_combustible.mutable_data()};
    if (properties) {
        // Six columns, one for each entry of tervol::property_columns, in the same order.
        if (properties->ndim() != 2 || properties->shape(0) != rows ||
            properties->shape(1) != static_cast<py::ssize_t>(tervol::property_columns.size())) {
            throw py::value_error("properties must have the shape (n, 6)");
        }
        out.properties = properties->mutable_data();
    }
    const EntrySettings settings{unit_named(unit), normalize};
    // Raw pointers are taken before the loop, so the lambda uses no Python object while it runs.
    const float* data = figures.data();
    const std::uint8_t* skipped = skip.data();
    run_interruptible([&](const tervol::StopCheck& stop_requested) {
        calculate_rows(data, skipped, static_cast<std::size_t>(rows), settings, threads, out,
                       stop_requested);
    });
}

// The figures are entered once. The GIL is released only around tervol::calculate, which touches
// no Python object. entry lives on the stack until result_dict has returned, so the pointer passed
// to it stays valid.
py::dict calculate_py(const FloatArray& figures, const std::string& unit, bool normalize) {
    const tervol::Composition entries = composition_from(figures);
    const tervol::EntrySettings settings{unit_named(unit), normalize};
    const tervol::EnteredGas entered = tervol::enter_figures(entries, settings);
    const tervol::Composition& composition = entered.composition;
    tervol::Result result;
    {
        const py::gil_scoped_release unlocked;
        result = tervol::calculate(composition);
    }
    const tervol::EntryFields entry{settings, entries};
    return result_dict({result, composition, entered.entry_total, &entry});
}

py::bytes report_py(const FloatArray& figures, const std::string& unit, bool normalize,
                    const std::string& date, const std::string& time) {
    tervol::ReportStamp stamp;
    // The stamp fields are fixed-size arrays. date and time must have exactly their lengths, and
    // only the length is checked.
    if (date.size() != stamp.date.size() || time.size() != stamp.time.size()) {
        throw py::value_error("the stamp is 'dd.mm.yy' and 'hh:mm:ss'");
    }
    std::copy(date.begin(), date.end(), stamp.date.begin());
    std::copy(time.begin(), time.end(), stamp.time.begin());
    const tervol::Composition composition = prepared(figures, unit, normalize);
    // Binary mode, so the stream does not translate the report's line endings.
    std::ostringstream text(std::ios::binary);
    tervol::calculate_with_report(composition, text, stamp);
    return py::bytes(text.str());
}

} // namespace

void add_gas_functions(py::module_& module) {
    // The arrays are not converted. An array of the wrong dtype is refused rather than copied,
    // because a copied output would receive the results and then be discarded.
    module.def("calculate_rows", &calculate_rows_py, py::arg("figures").noconvert(),
               py::arg("skip").noconvert(), py::arg("unit"), py::arg("normalize"),
               py::arg("threads"), py::arg("mn").noconvert(), py::arg("mn_inert_free").noconvert(),
               py::arg("status").noconvert(), py::arg("nothing_combustible").noconvert(),
               py::arg("properties").noconvert(),
               "Calculates every row not skipped into the given arrays, without the GIL.");
    module.def("calculate", &calculate_py, py::arg("figures"), py::arg("unit"),
               py::arg("normalize"), "The whole result of one gas as a dict.");
    module.def("report", &report_py, py::arg("figures"), py::arg("unit"), py::arg("normalize"),
               py::arg("date"), py::arg("time"),
               "The report METHAN writes, as bytes (code page 1252, CR LF).");
}

} // namespace tervol_python
