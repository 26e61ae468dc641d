// The bit pattern of a single-precision value, for comparing values exactly
// (std::bit_cast is missing from the WebAssembly build's C++ library).
#pragma once

#include <cstdint>
#include <cstring>

namespace tervol {

inline std::uint32_t float_bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace tervol
