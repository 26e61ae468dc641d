/*
 * Test helpers shared by the end-to-end tests: reading whole files, fixture paths, splitting text
 * into lines, files in fresh temporary directories, reading the program's CSV output back, and
 * strict number parsing. TempFile makes a uniquely named directory and removes it with all its
 * contents when the object is destroyed, which is why run_mncalc can put its stdout and stderr
 * files beside the stdin file. parse_csv sends the text through a TempFile because the CSV reader
 * takes an open file descriptor rather than a string.
 */
#include "run_mncalc.hpp"

#include "csv_reader.hpp"
#include "platform/file_access.hpp"

#include <gtest/gtest.h>

#include <charconv>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <random>

namespace mncalc_test {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string fixture(const std::string& name) {
    return std::string(MNCALC_FIXTURES) + "/" + name;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

TempFile::TempFile(const std::string& content, const std::string& name) {
    namespace fs = std::filesystem;
    // One generator is shared by every TempFile and seeded once; create_directory returns false
    // when the name already exists, and the loop gives up after 101 tries.
    static std::mt19937_64 random_names{std::random_device{}()};
    for (int attempt = 0; directory_.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("mncalc_test_" + std::to_string(random_names()));
        if (fs::create_directory(candidate)) {
            directory_ = candidate.string();
        } else if (attempt == 100) {
            throw std::runtime_error("cannot make a temporary directory");
        }
    }
    path_ = directory_ + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before anyone uses its path.
    std::ofstream(path_, std::ios::binary) << content;
}

// The error_code overload keeps the destructor from throwing when removal fails.
TempFile::~TempFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::string TempFile::read() const {
    return read_file(path_);
}

Table parse_csv(const std::string& text) {
    const TempFile file(text);
    const int fd = mncalc::platform::open_input_file(file.path());
    mncalc::CsvReader reader(fd);
    Table table;
    mncalc::CsvHeader header;
    // Header names are taken only when the reader finds a header; otherwise the header stays
    // empty.
    if (reader.read_header(header)) {
        table.header = header.names;
    }
    mncalc::RowBatch batch;
    // Rows come in batches of up to 100; clearing the batch after each pass lets the next read
    // reuse it.
    while (reader.read_rows(batch, 100)) {
        for (const auto& row : batch.rows) {
            if (row.shape == mncalc::RowShape::blank) {
                ++table.blank_lines;
                continue;
            }
            std::vector<std::string> fields;
            for (std::uint32_t i = 0; i < row.field_count; ++i) {
                fields.emplace_back(batch.field(row, i));
            }
            table.rows.push_back(fields);
        }
        batch.clear();
    }
    mncalc::platform::close_file(fd);
    return table;
}

float as_float(const std::string& text) {
    // If parsing fails, the sentinel -12345 is returned along with the failed expectation; the
    // whole text must be consumed, so trailing characters or leading spaces count as a failure.
    float value = -12345.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc{} && result.ptr == text.data() + text.size()) << text;
    return value;
}

} // namespace mncalc_test
