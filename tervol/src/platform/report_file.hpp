// The report file's platform part: opening, writing, cutting and closing it
// through a descriptor, one implementation per platform chosen by the build
// (report_file_posix.cpp, report_file_windows.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tervol::report {

// A descriptor open for writing (created when missing, never emptied or cut
// here), that child processes do not inherit and that never blocks, or -1
// when the report must be left out: also when the name is a link, or the
// file has other names or is not the caller's own, since a planted link must
// never make the caller write into some other file.
int open_report_file(const std::string& path);

// Writes `text` at the current position, retrying interrupted and partial
// writes; the number of bytes written, short after a write error.
std::size_t write_report_text(int descriptor, std::string_view text);

// Cuts the file to `length` bytes.
void cut_report_file(int descriptor, std::size_t length);

void close_report_file(int descriptor);

} // namespace tervol::report
