/*
 * Classifies a calculation Result from its status code and flags.
 */
#include "tervol/calculation/calculation.hpp"

namespace tervol {

bool valid_methane_number(const Result& result) {
    // Status codes of 10 or more are reduced by 10, so 13 counts as 3 (valid) and 14 as 4 (not
    // valid).
    const int32_t base_status = result.status >= 10 ? result.status - 10 : result.status;
    return result.calculated && base_status >= 0 && base_status <= 3;
}

bool has_methane_number(const Result& result) {
    return result.accepted && result.calculated && !result.no_finite_result;
}

bool nothing_combustible(const Result& result) {
    return result.accepted && !result.calculated && !result.no_finite_result;
}

} // namespace tervol
