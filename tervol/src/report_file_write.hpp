// Writing the report file through its descriptor, one source per platform
// (report_file_write_posix.cpp, report_file_write_windows.cpp).
#pragma once

#include <cstddef>
#include <string_view>

namespace tervol::listing {

// Writes `text` at the current position, retrying interrupted and partial
// writes; the number of bytes written, short after a write error.
std::size_t write_report_text(int descriptor, std::string_view text);

// Cuts the file to `length` bytes.
void cut_report_file(int descriptor, std::size_t length);

void close_report_file(int descriptor);

} // namespace tervol::listing
