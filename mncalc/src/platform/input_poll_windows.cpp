#include "platform/input_poll.hpp"

#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace mncalc::platform {

// A pipe is asked how much it holds (a closed pipe is its end: ready); a
// file on disk is always ready; a console or anything else may wait for its
// user.
bool input_ready(int descriptor) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    if (handle == INVALID_HANDLE_VALUE) {
        return true; // the read reports the error
    }
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        if (::PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) == 0) {
            return true;
        }
        return available > 0;
    }
    default:
        return false;
    }
}

} // namespace mncalc::platform
