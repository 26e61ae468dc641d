// Callers overlap the exported entries (spreadsheets recalculate cells on
// several threads): every call must give what it gives alone, and nothing may
// crash. Run under ThreadSanitizer by the `tsan` preset.
#include "tervol/tervol.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Gas = std::array<double, TERVOL_COMPONENT_COUNT>;

struct Outcome {
    int32_t status = 99;
    double methane_number = -1.0;
    double methane_number_inert_free = -1.0;
    double heating_value = -1.0;
    double air_requirement = -1.0;
    bool operator==(const Outcome&) const = default;
};

// Methane with a few random others, most adding up to 100, some rejected.
std::vector<Gas> random_gases(std::size_t count) {
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> share(0.0, 30.0);
    std::uniform_int_distribution<int> slot(0, TERVOL_COMPONENT_COUNT - 1);
    std::vector<Gas> gases(count);
    for (std::size_t n = 0; n < count; ++n) {
        Gas& gas = gases[n];
        gas.fill(0.0);
        for (int k = 0; k < 3; ++k) {
            gas[static_cast<std::size_t>(slot(random))] += share(random);
        }
        double others = 0.0;
        for (double v : gas) {
            others += v;
        }
        gas[TERVOL_SLOT_CH4] +=
            (n % 7 == 0 ? 90.0 : 100.0) - others; // CH4 fills up; every 7th is short
    }
    return gases;
}

Outcome methan(const Gas& gas) {
    std::array<float, TERVOL_COMPONENT_COUNT> composition{};
    for (std::size_t i = 0; i < gas.size(); ++i) {
        composition[i] = static_cast<float>(gas[i]);
    }
    int32_t status = 99;
    float mn = -1.0f;
    float mn_inert_free = -1.0f;
    METHAN(composition.data(), &status, &mn, &mn_inert_free);
    return {status, mn, mn_inert_free, 0.0, 0.0};
}

// MZVEKS hands on the properties of the last accepted call after a rejected
// one: which call that is depends on the interleaving, so they are compared
// for accepted gases only.
Outcome mzveks(Gas gas) {
    Outcome o;
    double* s = gas.data();
    MZVEKS(&s[TERVOL_SLOT_CO], &s[TERVOL_SLOT_C4H6], &s[TERVOL_SLOT_C4H8], &s[TERVOL_SLOT_C2H4],
           &s[TERVOL_SLOT_C3H6], &s[TERVOL_SLOT_H2S], &s[TERVOL_SLOT_H2], &s[TERVOL_SLOT_C3H8],
           &s[TERVOL_SLOT_C2H6], &s[TERVOL_SLOT_C4H10], &s[TERVOL_SLOT_CH4], &s[TERVOL_SLOT_CXHY],
           &s[TERVOL_SLOT_C5H12], &s[TERVOL_SLOT_N2], &s[TERVOL_SLOT_CO2], &s[TERVOL_SLOT_O2],
           &s[TERVOL_SLOT_H2O], &o.status, &o.methane_number, &o.methane_number_inert_free,
           &o.heating_value, &o.air_requirement);
    if (o.status == -1) {
        o.heating_value = o.air_requirement = 0.0;
    }
    return o;
}

Outcome call(const Gas& gas, bool through_mzveks) {
    return through_mzveks ? mzveks(gas) : methan(gas);
}

TEST(OverlappingEntries, MixedCallsOnManyThreadsGiveTheSerialResults) {
    std::string pattern = (fs::temp_directory_path() / "tervol-overlap-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    ::setenv("TEMP", pattern.c_str(), 1); // every call also writes its report

    // Gas n goes through MZVEKS when n is odd, through METHAN otherwise.
    const std::vector<Gas> gases = random_gases(2000);
    std::vector<Outcome> serial;
    for (std::size_t n = 0; n < gases.size(); ++n) {
        serial.push_back(call(gases[n], n % 2 == 1));
    }

    constexpr std::size_t thread_count = 8;
    std::vector<int> mismatches(thread_count, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t n = t; n < gases.size(); n += thread_count) {
                if (!(call(gases[n], n % 2 == 1) == serial[n])) {
                    ++mismatches[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t t = 0; t < thread_count; ++t) {
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    }
    ::unsetenv("TEMP");
    fs::remove_all(pattern);
}

} // namespace
