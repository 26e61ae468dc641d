#include "tervol/platform/floating_point_guard.hpp"

#include <xmmintrin.h>

namespace tervol {

namespace {

// x87 control word: every exception masked, round to nearest, 64-bit
// precision. The arithmetic is SSE2, but the C runtime's exp computes on the
// x87 unit, whose precision Windows sets to 53 bits by default: a fixed
// setting keeps exp's bits independent of the host.
constexpr unsigned short x87_default = 0x037F;
// SSE control register: every exception masked, round to nearest, neither
// flush-to-zero nor denormals-are-zero.
constexpr unsigned int sse_default = 0x1F80;

thread_local bool default_held = false; // by a guard of this thread

} // namespace

// mingw-w64's fesetenv restores the x87 environment but not the SSE
// register, and its FE_DFL_ENV is the runtime's start-up setting, not a fixed
// one: so the SSE register is kept and both defaults are set by hand.
FloatingPointGuard::FloatingPointGuard() : outermost_(!default_held) {
    if (outermost_) {
        default_held = true;
        host_sse_ = _mm_getcsr();
        std::fegetenv(&host_);
        __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87_default));
        _mm_setcsr(sse_default);
    }
}

FloatingPointGuard::~FloatingPointGuard() {
    if (outermost_) {
        std::fesetenv(&host_);
        _mm_setcsr(host_sse_);
        default_held = false;
    }
}

} // namespace tervol
