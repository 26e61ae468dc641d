// The broken-down local time of a clock reading; thread-safe. One source per
// platform: localtime_r on POSIX systems, localtime_s on Windows.
#pragma once

#include <ctime>

namespace kelvab {

std::tm local_time(std::time_t when);

} // namespace kelvab
