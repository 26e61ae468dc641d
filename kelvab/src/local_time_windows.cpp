#include "local_time.hpp"

namespace kelvab {

std::tm local_time(std::time_t when) {
    std::tm parts{};
    localtime_s(&parts, &when); // the arguments in the other order than C11's
    return parts;
}

} // namespace kelvab
