/*
 * The POSIX side of file access: thin wrappers over open, read, write, ftruncate, fstat and
 * isatty. They return the system call's result unchanged, so errno is left as the call set it.
 * POSIX has no text mode, so the standard descriptors are returned as they are.
 */
#include "platform/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mncalc::platform {

int open_input_file(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int open_output_file(const std::string& path) {
    // Without O_TRUNC, an existing file keeps its bytes until empty_file cuts it. The 0666 mode is
    // reduced by the process umask.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
}

void close_file(int descriptor) {
    ::close(descriptor);
}

int standard_input() {
    return STDIN_FILENO;
}

int standard_output() {
    return STDOUT_FILENO;
}

std::ptrdiff_t read_some(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}

std::ptrdiff_t write_some(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

bool empty_file(int descriptor) {
    return ::ftruncate(descriptor, 0) == 0;
}

std::uint64_t regular_file_size(int descriptor) {
    struct stat st {};
    // A failed fstat, or anything that is not a regular file (a pipe, a terminal), gives 0.
    if (::fstat(descriptor, &st) == 0 && S_ISREG(st.st_mode)) {
        return static_cast<std::uint64_t>(st.st_size);
    }
    return 0;
}

bool is_terminal(int descriptor) {
    return ::isatty(descriptor) == 1;
}

} // namespace mncalc::platform
