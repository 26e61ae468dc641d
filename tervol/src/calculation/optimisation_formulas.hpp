// Two small formulas of the optimisation whose intermediates are stored
// values (see precision.hpp).
#pragma once

#include "numeric/precision.hpp"

namespace tervol {

// Upper limit of the step factor, 2000 * (U / it)^3, for U surplus group
// memberships in iteration `iteration`.
inline float step_factor_limit(int surplus_memberships, int iteration) {
    const double ratio = wide(store(static_cast<double>(surplus_memberships) / iteration));
    return store(wide(2000.0f) * ratio * ratio * ratio);
}

// beta^10 as the fifth power of beta^2, every power rounded when formed.
inline float tenth_power(float beta) {
    const float b2 = beta * beta;
    const float b4 = b2 * b2;
    const float b8 = b4 * b4;
    return b8 * b2;
}

} // namespace tervol
