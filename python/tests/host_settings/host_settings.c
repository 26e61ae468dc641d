/* Built for the tests only: sets the floating-point settings of the calling
 * thread the way a hostile host program does (round toward zero,
 * flush-to-zero, denormals-are-zero), for test_host_floating_point.py, which
 * loads it through ctypes. x86 only: the settings are the SSE control
 * register's. */
#include <fenv.h>
#include <xmmintrin.h>

#define EXPORTED __attribute__((visibility("default")))

static fenv_t saved_environment;
static unsigned int saved_control;

/* The SSE control register without its exception flags, and the rounding
 * mode the C library reports. */
EXPORTED unsigned int host_settings_control(void) {
    return (_mm_getcsr() & ~0x3Fu) | ((unsigned int)fegetround() << 16);
}

EXPORTED void host_settings_set_hostile(void) {
    fegetenv(&saved_environment);
    saved_control = _mm_getcsr();
    fesetround(FE_TOWARDZERO);
    _mm_setcsr(_mm_getcsr() | 0x8000u | 0x0040u);
}

EXPORTED void host_settings_restore(void) {
    fesetenv(&saved_environment);
    _mm_setcsr(saved_control);
}
