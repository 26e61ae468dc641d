// Feeds arbitrary bytes to the core's CSV tokenizer, once whole and once in
// pieces whose sizes come from the first byte. Checked: no crash, no
// undefined behaviour, the same rows and fields both ways, every row's raw
// text inside the input, and fields and rows that add up.
#include "tervol/csv/tokenizer.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tervol::csv::RowBatch;
using tervol::csv::Tokenizer;

struct Rows {
    std::vector<std::string> text; // each row flattened: shape, line, raw, fields
    std::string error;
};

void flatten(const RowBatch& batch, Rows& rows) {
    for (const auto& row : batch.rows) {
        if (row.raw_offset + row.raw_length > batch.raw.size() ||
            row.first_field + row.field_count > batch.fields.size()) {
            std::abort();
        }
        std::string text = std::to_string(static_cast<int>(row.shape)) + ':' +
                           std::to_string(row.line) + ':' + std::string(batch.raw_text(row));
        for (std::uint32_t i = 0; i < row.field_count; ++i) {
            text += '\0';
            text += batch.field(row, i);
        }
        rows.text.push_back(std::move(text));
    }
}

Rows tokenize(std::string_view input, std::size_t piece) {
    Tokenizer tokenizer;
    Rows rows;
    for (std::size_t at = 0; at < input.size() && tokenizer.error().empty(); at += piece) {
        RowBatch batch;
        tokenizer.push(input.substr(at, piece), batch);
        flatten(batch, rows);
    }
    RowBatch batch;
    tokenizer.finish(batch);
    flatten(batch, rows);
    rows.error = tokenizer.error();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t piece = size > 0 ? std::size_t{data[0]} % 7 + 1 : 1;
    const Rows whole = tokenize(input, size > 0 ? size : 1);
    const Rows pieces = tokenize(input, piece);
    if (whole.text != pieces.text || whole.error != pieces.error) {
        std::abort();
    }
    return 0;
}
