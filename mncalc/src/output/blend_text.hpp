// How mncalc blend shows a limit.
#pragma once

#include "tervol/analysis/blend.hpp"

#include <ostream>
#include <string>

namespace mncalc {

// The short warning of the status at the limit, and a note when a status of
// 2 or more was met on the way to it.
std::string blend_limit_warning(const tervol::BlendLimit& limit);

// The limit, its kind in words, the methane number and status there.
void write_blend_limit(std::ostream& out, const tervol::BlendLimit& limit, float target);

} // namespace mncalc
