#include "report_file_open.hpp"

#include <fcntl.h>

namespace tervol::listing {

// Non-blocking: a pipe without a reader under the report's name must not hang
// the call (regular files ignore the flag).
int open_report_file(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
}

} // namespace tervol::listing
