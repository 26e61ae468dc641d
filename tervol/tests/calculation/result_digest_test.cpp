// Guards every result bit: about 2,000 generated gases (fixed seed; typical,
// rich, hydrogen, inert-heavy, sparse, totals off 100, hostile values and
// edge cases) are calculated, every field of every result is hashed as bits,
// and the digest is compared with the one stored in data/result_digest.txt.
//
// A change of the digest is a change of results. When it is intended, the
// commit that stores the new digest says which results changed and why; the
// failure message tells how to find them and how to store the new digest.
#include "tervol/calculation/calculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tervol::Composition;

constexpr int gas_count = 2000;
constexpr const char* digest_file = TERVOL_TEST_DATA_DIR "/result_digest.txt";

using tervol::slot::CO, tervol::slot::C4H6, tervol::slot::C4H8, tervol::slot::C2H4,
    tervol::slot::C3H6, tervol::slot::H2S, tervol::slot::H2, tervol::slot::C3H8, tervol::slot::C2H6,
    tervol::slot::C4H10, tervol::slot::CH4, tervol::slot::CxHy, tervol::slot::C5H12,
    tervol::slot::N2, tervol::slot::CO2, tervol::slot::O2, tervol::slot::H2O;

// splitmix64: the same sequence on every platform and standard library (the
// distributions of <random> are not portable, so floats are made here).
class Generator {
  public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), exactly representable.
    float unit() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
    float between(float low, float high) { return low + (high - low) * unit(); }
    bool chance(float probability) { return unit() < probability; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

struct Range {
    int slot;
    float low, high;
};

float& at(Composition& gas, int slot) {
    return gas[static_cast<std::size_t>(slot)];
}

// Draws each slot from its range, then scales the whole to 100 in single
// precision (the total lands within a few units of the last place of 100).
Composition drawn(Generator& random, std::initializer_list<Range> ranges) {
    Composition gas{};
    float total = 0.0f;
    for (const Range& r : ranges) {
        at(gas, r.slot) = random.between(r.low, r.high);
        total += at(gas, r.slot);
    }
    if (total > 0.0f) {
        const float scale = 100.0f / total;
        for (float& v : gas) {
            v *= scale;
        }
    }
    return gas;
}

Composition typical(Generator& random) {
    return drawn(random, {{CH4, 80, 99},
                          {C2H6, 0, 10},
                          {C3H8, 0, 4},
                          {C4H10, 0, 1.5f},
                          {C5H12, 0, 0.3f},
                          {CxHy, 0, 0.1f},
                          {N2, 0, 5},
                          {CO2, 0, 4}});
}

// Half of them saturated hydrocarbons only, half with olefins, CO and H2S.
Composition rich(Generator& random) {
    if (random.chance(0.5f)) {
        return drawn(random, {{CH4, 60, 92},
                              {C2H6, 3, 15},
                              {C3H8, 1, 8},
                              {C4H10, 0, 3},
                              {C5H12, 0, 1},
                              {CxHy, 0, 0.5f},
                              {N2, 0, 2},
                              {CO2, 0, 2}});
    }
    return drawn(random, {{CH4, 60, 92},
                          {C2H6, 3, 15},
                          {C3H8, 1, 8},
                          {C4H10, 0, 3},
                          {C4H8, 0, 1},
                          {C3H6, 0, 1},
                          {C2H4, 0, 1},
                          {C4H6, 0, 0.3f},
                          {C5H12, 0, 1},
                          {CxHy, 0, 0.5f},
                          {CO, 0, 1},
                          {H2S, 0, 0.5f}});
}

Composition hydrogen(Generator& random) {
    return drawn(random, {{H2, 5, 100},
                          {CH4, 0, 90},
                          {C2H6, 0, 5},
                          {C3H8, 0, 2},
                          {CO, 0, 10},
                          {N2, 0, 3},
                          {CO2, 0, 3}});
}

Composition inert_heavy(Generator& random) {
    return drawn(random, {{N2, 0, 70},
                          {CO2, 0, 70},
                          {CH4, 10, 90},
                          {C2H6, 0, 5},
                          {H2, 0, 5},
                          {CO, 0, 5},
                          {O2, 0, 5},
                          {H2O, 0, 3}});
}

// Any subset of the seventeen slots, any proportions.
Composition sparse(Generator& random) {
    Composition gas{};
    float total = 0.0f;
    for (float& v : gas) {
        if (random.chance(0.3f)) {
            v = random.between(0, 100);
            total += v;
        }
    }
    if (!(total > 0.0f)) {
        gas[static_cast<std::size_t>(random.below(tervol::component_count))] = 100.0f;
        return gas;
    }
    const float scale = 100.0f / total;
    for (float& v : gas) {
        v *= scale;
    }
    return gas;
}

// A natural gas whose total lies anywhere from 97 to 103: the sum check's
// band and both sides of it.
Composition total_off(Generator& random) {
    Composition gas = typical(random);
    const float scale = random.between(0.97f, 1.03f);
    for (float& v : gas) {
        v *= scale;
    }
    return gas;
}

// A plausible gas with one to three slots replaced by a value no caller
// should send. Half of the finite replacements are balanced by another slot,
// so that the total still passes the sum check (negative or huge amounts
// reach the calculation).
Composition hostile(Generator& random) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float huge = std::numeric_limits<float>::max();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float values[] = {nan,   -nan,    inf,  -inf,  huge,  -huge,  1e30f, -1e30f,
                            -5.0f, -100.0f, tiny, -tiny, -0.0f, 200.0f, 1e-30f};
    Composition gas = random.chance(0.5f) ? typical(random) : sparse(random);
    const int replaced = 1 + random.below(3);
    for (int i = 0; i < replaced; ++i) {
        float& slot = gas[static_cast<std::size_t>(random.below(tervol::component_count))];
        const float value = values[random.below(static_cast<int>(std::size(values)))];
        float& balance = gas[static_cast<std::size_t>(random.below(tervol::component_count))];
        const bool balanced = std::isfinite(value) && random.chance(0.5f);
        const float removed = slot - value;
        slot = value;
        if (balanced) {
            balance += removed;
        }
    }
    return gas;
}

// Pure components and two-component mixtures at the ends of their ranges.
Composition edge(Generator& random) {
    Composition gas{};
    const int first = random.below(tervol::component_count);
    const int second = random.below(tervol::component_count);
    const float fractions[] = {100.0f, 99.99f, 99.0f, 50.0f, 1.0f, 0.01f, 0.0f};
    const float part = fractions[random.below(static_cast<int>(std::size(fractions)))];
    at(gas, first) = part;
    at(gas, second) += 100.0f - part;
    return gas;
}

Composition generated_gas(Generator& random, int index) {
    switch (index % 8) {
    case 0:
        return typical(random);
    case 1:
        return rich(random);
    case 2:
        return hydrogen(random);
    case 3:
        return inert_heavy(random);
    case 4:
        return sparse(random);
    case 5:
        return total_off(random);
    case 6:
        return hostile(random);
    default:
        return edge(random);
    }
}

// FNV-1a over the bits of each field. NaNs hash as one pattern: their sign
// and payload depend on the processor, not on the calculation.
class Digest {
  public:
    void add(std::uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value_ = (value_ ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3u;
        }
    }
    void add(float v) {
        std::uint32_t bits = 0x7fc00000u;
        if (!std::isnan(v)) {
            std::memcpy(&bits, &v, sizeof bits);
        }
        add(bits);
    }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
    void add(bool v) { add(static_cast<std::uint32_t>(v)); }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

void add_result(Digest& d, const tervol::Result& r) {
    d.add(r.accepted);
    d.add(r.calculated);
    d.add(r.optimised);
    d.add(r.status);
    d.add(r.methane_number);
    d.add(r.methane_number_inert_free);
    d.add(r.lambda1_methane_number);
    d.add(r.iterations);
    d.add(r.spread);
    d.add(r.high_hydrocarbons);
    d.add(r.target_miss_count);
    for (const auto& m : r.target_misses) {
        d.add(m.slot);
        d.add(m.target_share);
        d.add(m.apportioned_total);
    }
    d.add(r.group_count);
    for (const auto& g : r.groups) {
        d.add(g.group);
        d.add(g.methane_number);
        d.add(g.share);
        for (float p : g.position_share) {
            d.add(p);
        }
        d.add(g.extrapolated);
    }
    const auto& i = r.inert;
    for (float v : {i.combustible, i.co2, i.n2, i.methane_number_at_gas, i.combustible_n2_free,
                    i.co2_n2_free, i.methane_number_n2_free, i.methane_number_pure_methane}) {
        d.add(v);
    }
    d.add(i.combustible_below_range);
    d.add(i.co2_above_range);
    d.add(i.n2_above_range);
    const auto& p = r.properties;
    for (float v :
         {p.heating_value, p.air_requirement, p.density, p.real_gas_factor, p.gas_constant,
          p.isentropic_exponent, p.volumetric_heating_value, p.volumetric_air_requirement}) {
        d.add(v);
    }
}

// One line per gas, for comparing two versions with diff: the composition
// and the main results as hexadecimal floats.
void list_result(std::FILE* out, int index, const Composition& gas, const tervol::Result& r) {
    std::fprintf(out, "%4d", index);
    for (float v : gas) {
        std::fprintf(out, " %a", static_cast<double>(v));
    }
    std::fprintf(
        out, " | status %d mn %a inert-free %a lambda1 %a iterations %d spread %a\n", r.status,
        static_cast<double>(r.methane_number), static_cast<double>(r.methane_number_inert_free),
        static_cast<double>(r.lambda1_methane_number), r.iterations, static_cast<double>(r.spread));
}

std::string hex(std::uint64_t v) {
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// The stored file holds the digest alone, on one line.
std::string read_stored() {
    std::ifstream in(digest_file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            return line;
        }
    }
    return {};
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

TEST(ResultDigest, GeneratedGasesGiveTheStoredResults) {
    std::FILE* listing = nullptr;
    if (const char* path = environment("TERVOL_DIGEST_LISTING")) {
        listing = std::fopen(path, "w");
        ASSERT_NE(listing, nullptr) << path << ": cannot be written";
    }
    Generator random(20261212);
    Digest digest;
    for (int index = 0; index < gas_count; ++index) {
        const Composition gas = generated_gas(random, index);
        const tervol::Result r = tervol::calculate(gas);
        add_result(digest, r);
        if (listing != nullptr) {
            list_result(listing, index, gas, r);
        }
    }
    if (listing != nullptr) {
        std::fclose(listing);
    }
    const std::string now = hex(digest.value());
    std::string stored = read_stored();
    if (environment("TERVOL_UPDATE_DIGEST") != nullptr && stored != now) {
        std::ofstream out(digest_file, std::ios::binary);
        out << now << "\n";
        ASSERT_TRUE(out.good()) << digest_file << ": cannot be written";
        std::printf("stored the new result digest %s in %s\n", now.c_str(), digest_file);
        stored = now;
    }
    EXPECT_EQ(stored, now)
        << "The results of the generated gases changed (stored digest in " << digest_file
        << ").\nIf that is intended:\n"
        << "  1. find the gases that changed: run this test with TERVOL_DIGEST_LISTING=FILE on\n"
        << "     the version before and after the change and diff the two files;\n"
        << "  2. store the new digest: run it once with TERVOL_UPDATE_DIGEST=1, e.g.\n"
        << "     TERVOL_UPDATE_DIGEST=1 build/release/tervol/tests/tervol_core_test "
           "--gtest_filter=ResultDigest.*\n"
        << "  3. say in the commit message which results changed and why.";
}

} // namespace
