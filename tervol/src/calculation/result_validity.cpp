#include "tervol/calculation/calculation.hpp"

namespace tervol {

bool valid_methane_number(const Result& result) {
    const int32_t base_status = result.status >= 10 ? result.status - 10 : result.status;
    return result.calculated && base_status >= 0 && base_status <= 3;
}

} // namespace tervol
