// WebAssembly has one floating-point setting, the default: nothing to keep.
#include "tervol/platform/floating_point_guard.hpp"

namespace tervol {

FloatingPointGuard::FloatingPointGuard() = default;

FloatingPointGuard::~FloatingPointGuard() = default;

} // namespace tervol
