#include "platform/floating_point_guard.hpp"

namespace tervol {

// The C library's default environment: round to nearest, all exceptions
// masked; on x86 also the SSE control register's default, without
// flush-to-zero and denormals-are-zero.
FloatingPointGuard::FloatingPointGuard() {
    std::fegetenv(&host_);
    std::fesetenv(FE_DFL_ENV);
}

FloatingPointGuard::~FloatingPointGuard() {
    std::fesetenv(&host_);
}

} // namespace tervol
