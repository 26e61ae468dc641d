#pragma once

namespace mncalc {

inline constexpr int exit_ok = 0;
inline constexpr int exit_failed_rows = 1;
inline constexpr int exit_output_failed = 1; // an output that cannot be opened or written
inline constexpr int exit_usage = 2;
inline constexpr int exit_failed = 1; // a failure of the program itself (out of memory)

} // namespace mncalc
