#include "platform/input_poll.hpp"

#include <poll.h>

namespace mncalc::platform {

// A timeout of 0 makes poll return at once. Any nonzero result counts as ready, including -1 on an
// error, so the read itself reports that error.
bool input_ready(int descriptor) {
    pollfd ready{descriptor, POLLIN, 0};
    return ::poll(&ready, 1, 0) != 0;
}

} // namespace mncalc::platform
