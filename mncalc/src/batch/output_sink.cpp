/*
 * Writes a whole text to a file descriptor in as many partial writes as the system accepts, and
 * repeats calls that a signal interrupted.
 */
#include "batch/output_sink.hpp"

#include "platform/file_access.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace mncalc {

void OutputSink::write(std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const std::ptrdiff_t written =
            platform::write_some(fd_, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // done tells how many bytes of this text already went out; write_rows uses it to work
            // out how many rows were written whole.
            throw OutputError(std::string("cannot write the output: ") + std::strerror(errno),
                              done);
        }
        done += static_cast<std::size_t>(written);
    }
}

} // namespace mncalc
