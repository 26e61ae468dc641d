// Whether a read of the input would return at once (data, its end, or an
// error), one source per platform (input_poll_posix.cpp,
// input_poll_windows.cpp). False means that a read may wait for a slow
// producer.
#pragma once

namespace mncalc::platform {

bool input_ready(int descriptor);

} // namespace mncalc::platform
