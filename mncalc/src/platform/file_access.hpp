// Files and standard streams as descriptors, one source per platform
// (file_access_posix.cpp, file_access_windows.cpp). Descriptors are in
// binary mode everywhere, so that mncalc reads and writes the same bytes on
// every system: line ends are kept as they come (on Windows the standard
// streams are switched out of text mode, which would add a CR to each LF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mncalc::platform {

// -1 with errno set when the file cannot be opened. Child processes do not
// inherit the descriptors.
int open_input_file(const std::string& path);
// For writing, created when missing; an existing file is not emptied.
int open_output_file(const std::string& path);
void close_file(int descriptor);

int standard_input();
int standard_output();

// Reads or writes at most `size` bytes; the count done, -1 with errno set on
// an error (EINTR included: the caller retries).
std::ptrdiff_t read_some(int descriptor, char* buffer, std::size_t size);
std::ptrdiff_t write_some(int descriptor, const char* data, std::size_t size);

// Cuts the file to nothing; false with errno set when that fails.
bool empty_file(int descriptor);
// The size of a regular file, 0 for anything else.
std::uint64_t regular_file_size(int descriptor);
bool is_terminal(int descriptor);
constexpr int standard_error = 2;

} // namespace mncalc::platform
