/*
 * Calculates 90 % methane and 10 % ethane through the C++ interface and passes only when status is
 * 0 and the methane number, printed to four decimals, reads exactly 79.6164.
 */
#include <tervol/calculation/calculation.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    tervol::Composition gas{};
    gas[tervol::slot::CH4] = 90.0f;
    gas[tervol::slot::C2H6] = 10.0f;
    const tervol::Result result = tervol::calculate(gas);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(result.methane_number));
    std::printf("status %d, methane number %s\n", static_cast<int>(result.status), text);
    return result.status == 0 && std::string(text) == "79.6164" ? EXIT_SUCCESS : EXIT_FAILURE;
}
