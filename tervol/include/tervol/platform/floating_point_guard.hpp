// The floating-point environment of a caller. Spreadsheet and Delphi hosts
// may run with floating-point exceptions unmasked, another rounding mode, or
// flush-to-zero set, and so may any program that calls the C++ functions: a
// NaN input would then crash the host and results would change bits. A
// guard saves the caller's environment, sets the default one (round to
// nearest, every exception masked, no flush-to-zero or denormals-are-zero)
// and restores the caller's when it ends, its exception flags included. Each
// exported entry, tervol::calculate and each analysis hold one for the call,
// every worker thread for its life; a front end holds one around its own
// arithmetic on the library's numbers.
//
// The setting is the thread's own. A guard made while another one is held
// on the same thread does nothing: the default is set already, and a
// calculation inside an analysis costs a check of a flag, not a change of
// the environment. One source per platform (floating_point_guard_posix.cpp,
// floating_point_guard_windows.cpp; floating_point_guard_none.cpp for
// WebAssembly, which has one fixed setting).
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
    // Unused in WebAssembly.
    [[maybe_unused]] bool outermost_ = false; // false: another guard holds the default
    [[maybe_unused]] std::fenv_t host_{};
    [[maybe_unused]] unsigned int host_sse_ = 0; // the SSE control register, where fenv_t misses it
    // The caller's setting was the default: only its SSE flags are given back.
    [[maybe_unused]] bool default_kept_ = false;
};

} // namespace tervol
