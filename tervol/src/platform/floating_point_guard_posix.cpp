#include "tervol/platform/floating_point_guard.hpp"

namespace tervol {

namespace {

thread_local bool default_held = false; // by a guard of this thread

} // namespace

// The C library's default environment: round to nearest, all exceptions
// masked; on x86 also the SSE control register's default, without
// flush-to-zero and denormals-are-zero.
FloatingPointGuard::FloatingPointGuard() : outermost_(!default_held) {
    if (outermost_) {
        default_held = true;
        std::fegetenv(&host_);
        std::fesetenv(FE_DFL_ENV);
    }
}

FloatingPointGuard::~FloatingPointGuard() {
    if (outermost_) {
        std::fesetenv(&host_);
        default_held = false;
    }
}

} // namespace tervol
