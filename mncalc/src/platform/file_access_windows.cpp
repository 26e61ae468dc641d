/*
 * The Windows side of file access, over the C runtime's _open, _read, _write, _chsize_s, _fstat64
 * and _isatty. Every descriptor is opened with _O_BINARY, and standard input and output are
 * switched to binary mode each time they are asked for. Byte counts are clamped to INT_MAX because
 * the runtime takes unsigned int and returns int.
 */
#include "platform/file_access.hpp"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace mncalc::platform {

namespace {

// The C runtime counts in unsigned int.
unsigned chunk(std::size_t size) {
    // A 5 GiB request becomes one call for INT_MAX bytes. The returned count tells the caller how
    // much was actually done.
    return static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace

int open_input_file(const std::string& path) {
    return ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int open_output_file(const std::string& path) {
    // _S_IREAD | _S_IWRITE makes a new file readable and writable. As on POSIX, an existing file
    // is not truncated here.
    return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                   _S_IREAD | _S_IWRITE);
}

void close_file(int descriptor) {
    ::_close(descriptor);
}

int standard_input() {
    ::_setmode(0, _O_BINARY);
    return 0;
}

int standard_output() {
    ::_setmode(1, _O_BINARY);
    return 1;
}

std::ptrdiff_t read_some(int descriptor, char* buffer, std::size_t size) {
    return ::_read(descriptor, buffer, chunk(size));
}

std::ptrdiff_t write_some(int descriptor, const char* data, std::size_t size) {
    return ::_write(descriptor, data, chunk(size));
}

bool empty_file(int descriptor) {
    return ::_chsize_s(descriptor, 0) == 0;
}

std::uint64_t regular_file_size(int descriptor) {
    struct _stat64 st {};
    // Only the file-type bits are compared, so a regular file with any permission bits passes.
    if (::_fstat64(descriptor, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG) {
        return static_cast<std::uint64_t>(st.st_size);
    }
    return 0;
}

bool is_terminal(int descriptor) {
    // _isatty returns a nonzero value for a character device, so any nonzero value counts as a
    // terminal.
    return ::_isatty(descriptor) != 0;
}

} // namespace mncalc::platform
