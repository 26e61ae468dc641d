/*
 * POSIX descriptor operations for the report file: a write loop that returns how many bytes went
 * out, a truncation to a given length, and a close.
 */
#include "report_file_write.hpp"

#include <cerrno>
#include <unistd.h>

namespace tervol::listing {

std::size_t write_report_text(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A failure other than EINTR stops the loop, and so does a zero count. On a non-blocking
        // descriptor this includes EAGAIN.
        const auto count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break; // a full disk or a write error: the report stays short
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

void cut_report_file(int descriptor, std::size_t length) {
    // ftruncate's result is ignored. If the cut fails, the file keeps its earlier length.
    static_cast<void>(::ftruncate(descriptor, static_cast<off_t>(length)));
}

void close_report_file(int descriptor) {
    ::close(descriptor);
}

} // namespace tervol::listing
