#include "platform/standard_streams.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace mncalc::platform {

namespace {

bool closed(int fd) {
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

ClosedStreams occupy_closed_standard_streams() {
    ClosedStreams found;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!closed(fd)) {
            continue;
        }
        // The lowest free number is this one: the lower ones are open by now.
        static_cast<void>(::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY));
        if (fd == STDIN_FILENO) {
            found.input = true;
        } else if (fd == STDOUT_FILENO) {
            found.output = true;
        }
    }
    return found;
}

} // namespace mncalc::platform
