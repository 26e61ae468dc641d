// Runs the calculation over every benchmark gas N times, for instruction
// counts with valgrind --tool=callgrind.
//
//   tervol_calc_driver [N] [--methan] [--gases=PATH]
//
// --methan goes through the legacy entry METHAN with its report file (in
// TEMP) instead of the calculation alone.
#include "gas_table.hpp"
#include "tervol/calculation/calculation.hpp"
#include "tervol/tervol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Arguments are read in order, and each bare argument replaces the count set by the one before it.
// "--help" prints the usage and exits with status 0 before any gas file is read.
int main(int argc, char** argv) {
    long repetitions = 1;
    bool through_methan = false;
    const char* gases_argument = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: tervol_calc_driver [N] [--methan] [--gases=PATH]\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--methan") == 0) {
            through_methan = true;
        } else if (std::strncmp(argv[i], "--gases=", 8) == 0) {
            gases_argument = argv[i] + 8;
        } else {
            // strtol rejects three cases, each exiting with status 2: nothing parsed, trailing
            // characters left (e.g. "3x" stops at 'x'), or a count below 1.
            char* end = nullptr;
            repetitions = std::strtol(argv[i], &end, 10);
            if (end == argv[i] || *end != '\0' || repetitions < 1) {
                std::fprintf(stderr, "tervol_calc_driver: '%s' is not a positive count\n", argv[i]);
                return 2;
            }
        }
    }
    std::string error;
    // A failed read exits with status 1 and prints the message that read_gases put in `error`.
    const auto gases = tervol_bench::read_gases(tervol_bench::gases_path(gases_argument), error);
    if (!gases) {
        std::fprintf(stderr, "tervol_calc_driver: %s\n", error.c_str());
        return 1;
    }
    // Every methane number is added into the checksum, so the results are used and printed. For
    // example, 5 gases with N = 2 add ten numbers.
    double checksum = 0.0;
    for (long n = 0; n < repetitions; ++n) {
        for (const auto& gas : *gases) {
            if (through_methan) {
                int32_t status = 0;
                float mn = 0.0f;
                float mn_inert_free = 0.0f;
                // The status and the inert-free number are discarded; only `mn` goes into the
                // checksum.
                METHAN(gas.composition.data(), &status, &mn, &mn_inert_free);
                checksum += static_cast<double>(mn);
            } else {
                checksum += static_cast<double>(tervol::calculate(gas.composition).methane_number);
            }
        }
    }
    std::printf("%zu gases x %ld: checksum %.6f\n", gases->size(), repetitions, checksum);
    return 0;
}
