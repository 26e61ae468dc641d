/*
 * Converts a clock reading with localtime_r into a zero-initialised tm returned by value.
 */
#include "local_time.hpp"

namespace kelvab {

std::tm local_time(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    return parts;
}

} // namespace kelvab
