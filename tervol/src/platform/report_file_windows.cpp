#include "platform/report_file.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tervol::report {

// The report is opened through its handle so that a reparse point (a
// symbolic link or junction) under the report's name is opened itself, not
// followed, and then refused, as is anything but a plain file with one name.
// The descriptor is in binary mode: text mode would write every CR LF of the
// report as CR CR LF. Handles are not inherited unless asked for.
int open_report_file(const std::string& path) {
    const HANDLE handle = ::CreateFileA(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool plain_file =
        ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0 &&
        info.nNumberOfLinks == 1;
    if (!plain_file) {
        ::CloseHandle(handle);
        return -1;
    }
    const int descriptor =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(handle);
    }
    return descriptor;
}

std::size_t write_report_text(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const auto chunk =
            static_cast<unsigned>(std::min<std::size_t>(text.size() - done, INT_MAX));
        const int count = ::_write(descriptor, text.data() + done, chunk);
        if (count <= 0) {
            break; // a full disk or a write error: the report stays short
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

void cut_report_file(int descriptor, std::size_t length) {
    static_cast<void>(::_chsize_s(descriptor, static_cast<long long>(length)));
}

void close_report_file(int descriptor) {
    ::_close(descriptor); // closes the handle too
}

} // namespace tervol::report
