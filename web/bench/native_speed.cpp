// Time per calculation of the native library for the benchmark gases, the
// figure the page's speed is compared with (web/bench/speed.mjs).
//
//   web_native_speed GASES_CSV REPEATS   -> nanoseconds per calculation
//
// GASES_CSV: a header line, then a name and the 17 volume percentages in
// slot order per line.
#include "tervol/calculation/calculation.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_native_speed GASES_CSV REPEATS\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string line;
    std::getline(in, line); // header
    std::vector<tervol::Composition> gases;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, ','); // name
        tervol::Composition gas{};
        for (float& value : gas) {
            std::getline(fields, field, ',');
            value = std::strtof(field.c_str(), nullptr);
        }
        gases.push_back(gas);
    }
    if (gases.empty()) {
        std::fprintf(stderr, "web_native_speed: no gases in %s\n", argv[1]);
        return 1;
    }
    const int repeats = std::atoi(argv[2]);
    float checksum = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        for (const tervol::Composition& gas : gases) {
            checksum += tervol::calculate(gas).methane_number; // keeps the work
        }
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.1f %g\n",
                elapsed.count() /
                    (static_cast<double>(repeats) * static_cast<double>(gases.size())),
                static_cast<double>(checksum));
    return 0;
}
