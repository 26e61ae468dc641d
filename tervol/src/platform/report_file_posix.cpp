#include "platform/report_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tervol::report {

// The report's directory is often one that other users can write: a link
// planted under the report's name must never make the caller overwrite some
// other file, nor create one elsewhere. O_NOFOLLOW refuses a symbolic link
// at the name, dangling or not; the checks after opening look at the file
// actually opened (a regular file with one link, the caller's own), so no
// rename in between slips past them. Non-blocking: a pipe without a reader
// under the report's name must not hang the call (and is then refused as not
// a regular file).
int open_report_file(const std::string& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        status.st_uid != ::geteuid()) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

std::size_t write_report_text(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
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
    static_cast<void>(::ftruncate(descriptor, static_cast<off_t>(length)));
}

void close_report_file(int descriptor) {
    ::close(descriptor);
}

} // namespace tervol::report
