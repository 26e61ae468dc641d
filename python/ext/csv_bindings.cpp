// tervol.read_csv's reader: CSV text in pieces through the core's tokenizer
// and row rules, into columns for a DataFrame. Component cells are read as
// mncalc reads them, straight to single precision; the other cells are kept
// as text; a row that mncalc would not calculate keeps mncalc's reason.
#include "bindings.hpp"

#include "tervol/csv/layout.hpp"
#include "tervol/csv/row_rules.hpp"
#include "tervol/csv/rows.hpp"
#include "tervol/csv/tokenizer.hpp"

#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervol_python {

namespace {

namespace csv = tervol::csv;

// Text as Python str; bytes that are not UTF-8 become lone surrogates, so
// that encoding with "surrogateescape" gives the bytes back.
py::str text_of(std::string_view text) {
    PyObject* decoded =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "surrogateescape");
    if (decoded == nullptr) {
        throw py::error_already_set();
    }
    return py::reinterpret_steal<py::str>(decoded);
}

class FrameReader {
  public:
    void push(std::string_view text) {
        while (!text.empty()) {
            const std::size_t read = tokenizer_.push(text, batch_);
            text.remove_prefix(read);
            take_rows();
            if (!tokenizer_.error().empty()) {
                throw py::value_error(tokenizer_.error());
            }
        }
    }

    void finish() {
        tokenizer_.finish(batch_);
        take_rows();
        if (!tokenizer_.error().empty()) {
            throw py::value_error(tokenizer_.error());
        }
        if (!have_header_) {
            throw py::value_error(tervol::csv::empty_input_message);
        }
    }

    // {"names", "slots", "columns", "errors"}: a float32 array per component
    // column, a list of str (None for a cell a short row lacks) per other
    // column, and a str or None per row.
    py::dict columns() const {
        py::list names;
        py::list slots;
        py::list columns;
        for (std::size_t column = 0; column < layout_.column_names.size(); ++column) {
            names.append(text_of(layout_.column_names[column]));
            slots.append(layout_.column_slot[column]);
            if (layout_.column_slot[column] >= 0) {
                const std::vector<float>& values = figures_[column];
                py::array_t<float> array(static_cast<py::ssize_t>(values.size()));
                std::copy(values.begin(), values.end(), array.mutable_data());
                columns.append(std::move(array));
            } else {
                const std::vector<std::string>& cells = texts_[column];
                const std::vector<std::uint8_t>& present = present_[column];
                py::list list(cells.size());
                for (std::size_t row = 0; row < cells.size(); ++row) {
                    list[row] = present[row] != 0 ? py::object(text_of(cells[row])) : py::none();
                }
                columns.append(std::move(list));
            }
        }
        py::list errors(rows_);
        for (std::size_t row = 0; row < rows_; ++row) {
            errors[row] = py::none();
        }
        for (const auto& [row, message] : errors_) {
            errors[row] = text_of(message);
        }
        py::dict out;
        out["names"] = names;
        out["slots"] = slots;
        out["columns"] = columns;
        out["errors"] = errors;
        return out;
    }

  private:
    void take_rows() {
        for (const csv::RowRecord& row : batch_.rows) {
            if (row.shape == csv::RowShape::blank) {
                continue;
            }
            if (have_header_) {
                add_row(row);
            } else {
                start(row);
            }
        }
        batch_.clear();
    }

    // The header: the first row that is not blank, refused as mncalc refuses it.
    void start(const csv::RowRecord& row) {
        csv::Header header;
        for (std::uint32_t i = 0; i < row.field_count; ++i) {
            header.names.emplace_back(batch_.field(row, i));
        }
        csv::LayoutOrError made =
            csv::make_layout(header, csv::Format::csv, csv::result_column_names(false));
        if (!made.error.empty()) {
            throw py::value_error(made.error);
        }
        layout_ = std::move(made.layout);
        const std::size_t columns = layout_.column_names.size();
        figures_.resize(columns);
        texts_.resize(columns);
        present_.resize(columns);
        have_header_ = true;
    }

    void add_row(const csv::RowRecord& row) {
        std::string error = csv::row_fault(layout_, row);
        if (error.empty()) {
            tervol::Composition entries{};
            error = csv::read_components(layout_, batch_, row, entries);
        }
        if (!error.empty()) {
            errors_.emplace_back(rows_, std::move(error));
        }
        constexpr float none = std::numeric_limits<float>::quiet_NaN();
        for (std::uint32_t column = 0; column < layout_.column_names.size(); ++column) {
            const bool present = column < row.field_count;
            const std::string_view text = present ? batch_.field(row, column) : std::string_view{};
            if (layout_.column_slot[column] >= 0) {
                // A figure that does not read (only in a row with an error) is NaN.
                const tervol::ReadNumber number =
                    present ? csv::read_cell_figure(text) : tervol::ReadNumber{none, nullptr};
                figures_[column].push_back(number.error == nullptr ? number.value : none);
            } else {
                texts_[column].emplace_back(text);
                present_[column].push_back(present ? 1 : 0);
            }
        }
        ++rows_;
    }

    csv::Tokenizer tokenizer_;
    csv::RowBatch batch_;
    bool have_header_ = false;
    csv::Layout layout_;
    std::size_t rows_ = 0;
    std::vector<std::vector<float>> figures_;        // per component column
    std::vector<std::vector<std::string>> texts_;    // per other column
    std::vector<std::vector<std::uint8_t>> present_; // per other column: the row has the cell
    std::vector<std::pair<std::size_t, std::string>> errors_;
};

} // namespace

void add_csv_reader(py::module_& module) {
    py::class_<FrameReader>(module, "CsvFrameReader")
        .def(py::init<>())
        .def(
            "push",
            [](FrameReader& reader, const py::bytes& piece) {
                const std::string_view text = piece;
                const py::gil_scoped_release unlocked;
                reader.push(text);
            },
            "Reads the next piece of the input (bytes).")
        .def("finish", &FrameReader::finish, "The end of the input.")
        .def("columns", &FrameReader::columns, "The rows read, column by column.");
    module.def(
        "csv_header_refusal",
        [](const std::vector<std::string>& names, bool properties) {
            csv::Header header;
            header.names = names;
            return text_of(
                csv::make_layout(header, csv::Format::csv, csv::result_column_names(properties))
                    .error);
        },
        py::arg("names"), py::arg("properties"),
        "Why mncalc refuses a CSV header of these names (bytes), with or without the "
        "properties; empty when it does not.");
}

} // namespace tervol_python
