// Standard streams that the caller closed (`>&-`), one source per platform
// (standard_streams_posix.cpp, standard_streams_windows.cpp).
#pragma once

namespace mncalc::platform {

struct ClosedStreams {
    bool input = false;
    bool output = false;
};

// Opens the null device on each closed standard stream, so that no file opened
// later takes its number (an input file that took the output's number would
// look like the output itself), and says which were closed.
ClosedStreams occupy_closed_standard_streams();

} // namespace mncalc::platform
