// The floating-point environment of a call from a foreign host. Spreadsheet
// and Delphi hosts may run with floating-point exceptions unmasked, another
// rounding mode, or flush-to-zero set: a NaN input would then crash the host
// and results would change bits. Each exported entry holds a guard: it saves
// the host's environment, sets the default one (round to nearest, every
// exception masked, no flush-to-zero or denormals-are-zero) and restores the
// host's on return, its exception flags included. One source per platform
// (floating_point_guard_posix.cpp, floating_point_guard_windows.cpp).
#pragma once

#include <cfenv>

namespace tervol {

class FloatingPointGuard {
  public:
    FloatingPointGuard();
    ~FloatingPointGuard();
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

  private:
    std::fenv_t host_{};
    unsigned int host_sse_ = 0; // the SSE control register, where fenv_t misses it
};

} // namespace tervol
