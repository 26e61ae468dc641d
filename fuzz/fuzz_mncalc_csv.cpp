// Feeds arbitrary bytes to mncalc's CSV reader and row writer, as one input
// file. Checked: no crash, no undefined behaviour, every row read is written
// as one output row ending in the header's line end, and, when the input has
// no quotes (so that its lines are its rows), the output read back holds as
// many rows as the input, each with a cell under every heading.
#include "csv_reader.hpp"
#include "row_writer.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The text as a file the reader can read.
int memory_file(const void* data, std::size_t size) {
    const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        std::abort();
    }
    return fd;
}

struct Count {
    std::size_t rows = 0;
    std::size_t short_rows = 0; // fewer cells than headings
};

Count count_rows(const std::string& text, std::size_t headings) {
    Count count;
    const int fd = memory_file(text.data(), text.size());
    mncalc::CsvReader reader(fd);
    mncalc::CsvHeader header;
    if (reader.read_header(header)) {
        mncalc::RowBatch batch;
        while (reader.read_rows(batch, 64)) {
            for (const mncalc::RowRecord& row : batch.rows) {
                ++count.rows;
                if (row.shape != mncalc::RowShape::blank && row.field_count != headings) {
                    ++count.short_rows;
                }
            }
            batch.clear();
        }
    }
    ::close(fd);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memory_file(data, size);
    std::string out;
    std::size_t rows_in = 0;
    std::size_t headings = 0;
    bool complete = true;
    try {
        mncalc::CsvReader reader(fd);
        mncalc::CsvHeader header;
        const bool properties = size > 0 && (data[0] & 1) != 0;
        if (!reader.read_header(header)) {
            ::close(fd);
            return 0;
        }
        const std::vector<std::string> result_names = mncalc::result_column_names(properties);
        const mncalc::BatchLayoutOrError made =
            mncalc::make_batch_layout(header, mncalc::BatchFormat::csv, result_names);
        if (!made.error.empty()) {
            ::close(fd);
            return 0;
        }
        const mncalc::RowWriter writer(made.layout, mncalc::EntrySettings{},
                                       mncalc::BatchFormat::csv, properties);
        headings = header.names.size() + result_names.size();
        out = made.layout.header_raw;
        for (const std::string& name : result_names) {
            out += ',' + name;
        }
        out += made.layout.line_end;
        mncalc::RowBatch batch;
        mncalc::RowFailure failure;
        while (reader.read_rows(batch, 64)) {
            for (const mncalc::RowRecord& row : batch.rows) {
                const std::size_t before = out.size();
                writer.write_row(batch, row, out, failure);
                const std::string_view written = std::string_view(out).substr(before);
                if (written.size() < made.layout.line_end.size() ||
                    written.substr(written.size() - made.layout.line_end.size()) !=
                        made.layout.line_end) {
                    std::abort();
                }
                ++rows_in;
            }
            batch.clear();
        }
    } catch (const mncalc::InputError&) {
        complete = false; // a row beyond the size limit ends the input
    }
    ::close(fd);

    if (complete && std::memchr(data, '"', size) == nullptr) {
        const Count back = count_rows(out, headings);
        if (back.rows != rows_in || back.short_rows != 0) {
            std::abort();
        }
    }
    return 0;
}
