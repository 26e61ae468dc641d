#include "tervol/platform/floating_point_guard.hpp"

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace tervol {

namespace {

thread_local bool default_held = false; // by a guard of this thread

#if defined(__x86_64__)

constexpr unsigned int sse_default = 0x1F80;   // every exception masked, round to nearest
constexpr unsigned short x87_default = 0x037F; // the same, 64-bit precision
constexpr unsigned int exception_flags = 0x3F;

unsigned short x87_status() {
    unsigned short status = 0;
    __asm__ volatile("fnstsw %0" : "=am"(status));
    return status;
}

// The caller computes in the default setting already, with no exception
// flag raised in the x87 unit (whose flags the calculation, all SSE, leaves
// alone): only the SSE register's flags need to be given back. Reading the
// control words costs a few cycles; saving and setting the whole
// environment some 200 ns.
bool default_already(unsigned int sse) {
    unsigned short x87 = 0;
    __asm__ volatile("fnstcw %0" : "=m"(x87));
    return (sse & ~exception_flags) == sse_default && x87 == x87_default &&
           (x87_status() & exception_flags) == 0;
}

#endif

} // namespace

// The C library's default environment: round to nearest, all exceptions
// masked; on x86 also the SSE control register's default, without
// flush-to-zero and denormals-are-zero.
FloatingPointGuard::FloatingPointGuard() : outermost_(!default_held) {
    if (!outermost_) {
        return;
    }
    default_held = true;
#if defined(__x86_64__)
    host_sse_ = _mm_getcsr();
    default_kept_ = default_already(host_sse_);
    if (default_kept_) {
        return;
    }
#endif
    std::fegetenv(&host_);
    std::fesetenv(FE_DFL_ENV);
}

FloatingPointGuard::~FloatingPointGuard() {
    if (!outermost_) {
        return;
    }
#if defined(__x86_64__)
    if (default_kept_) {
        _mm_setcsr(host_sse_); // the caller's flags, none of the calculation's
        if ((x87_status() & exception_flags) != 0) {
            __asm__ volatile("fnclex");
        }
        default_held = false;
        return;
    }
#endif
    std::fesetenv(&host_);
    default_held = false;
}

} // namespace tervol
