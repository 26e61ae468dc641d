#include "platform/standard_streams.hpp"

#include <fcntl.h>
#include <io.h>

namespace mncalc::platform {

namespace {

bool closed(int fd) {
    return ::_get_osfhandle(fd) == -1;
}

} // namespace

ClosedStreams occupy_closed_standard_streams() {
    ClosedStreams found;
    for (int fd = 0; fd <= 2; ++fd) {
        if (!closed(fd)) {
            continue;
        }
        // The lowest free number is this one: the lower ones are open by now.
        static_cast<void>(::_open("NUL", (fd == 0 ? _O_RDONLY : _O_WRONLY) | _O_BINARY));
        if (fd == 0) {
            found.input = true;
        } else if (fd == 1) {
            found.output = true;
        }
    }
    return found;
}

} // namespace mncalc::platform
