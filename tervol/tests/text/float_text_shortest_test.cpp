// The WebAssembly build's shortest float texts against std::to_chars(float),
// which the native build writes.
#include "numeric/float_bits.hpp"
#include "text/float_text_shortest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using tervol::float_bits;
using tervol::float_from_bits;
using tervol::float_text::append_shortest_portable;

std::string library_text(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string portable_text(float value) {
    std::string text;
    append_shortest_portable(text, value);
    return text;
}

std::string describe(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (bits %08x)", static_cast<double>(value),
                  static_cast<unsigned>(float_bits(value)));
    return buffer;
}

struct Differences {
    std::uint64_t count = 0;
    std::vector<std::string> first; // a few, described
};

void record(Differences& found, float value) {
    if (++found.count <= 5) {
        found.first.push_back(describe(value) + ": " + portable_text(value) + " instead of " +
                              library_text(value));
    }
}

// The floats of bits first, first + stride, ... up to last, split among the
// machine's threads.
Differences differences_in(std::uint64_t first, std::uint64_t last, std::uint64_t stride = 1) {
    const std::uint64_t steps = (last - first) / stride + 1;
    const std::uint64_t threads =
        std::clamp<std::uint64_t>(std::thread::hardware_concurrency(), 1, 64);
    std::vector<Differences> parts(threads);
    std::vector<std::thread> workers;
    for (std::uint64_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t step = steps * t / threads; step < steps * (t + 1) / threads;
                 ++step) {
                const float value =
                    float_from_bits(static_cast<std::uint32_t>(first + step * stride));
                if (portable_text(value) != library_text(value)) {
                    record(parts[t], value);
                }
            }
        });
    }
    Differences all;
    for (std::uint64_t t = 0; t < threads; ++t) {
        workers[t].join();
        all.count += parts[t].count;
        all.first.insert(all.first.end(), parts[t].first.begin(), parts[t].first.end());
    }
    return all;
}

void expect_none(const Differences& found) {
    for (const std::string& text : found.first) {
        ADD_FAILURE() << text;
    }
    EXPECT_EQ(found.count, 0u);
}

float next_up(float value) {
    return std::nextafter(value, std::numeric_limits<float>::infinity());
}

float next_down(float value) {
    return std::nextafter(value, -std::numeric_limits<float>::infinity());
}

TEST(ShortestFloatText, WrittenTexts) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {79.61645f, "79.61645"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1e-5f, "1e-05"},
        {1e-4f, "1e-04"},
        {1e-3f, "0.001"},
        {0.3f, "0.3"},
        {1.0f, "1"},
        {0.5f, "0.5"},
        {2.5f, "2.5"},
        {16777216.0f, "16777216"},
        {123456790.0f, "123456792"},                // the float's own digits
        {1099511627776.0f, "1099511627776"},        // 2^40: fixed as long as 1.0995116e+12
        {1e13f, "1e+13"},                           // the float 9999999827968
        {4294967296.0f, "4294967296"},              // 2^32
        {18446744073709551616.0f, "1.8446744e+19"}, // 2^64
        {1e20f, "1e+20"},
        {1e-20f, "1e-20"},
        {3.4028235e38f, "3.4028235e+38"},  // FLT_MAX
        {1.1754944e-38f, "1.1754944e-38"}, // FLT_MIN
        {1e-45f, "1e-45"},                 // the smallest denormal
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {-std::numeric_limits<float>::quiet_NaN(), "-nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portable_text(c.value), c.text) << describe(c.value);
        EXPECT_EQ(library_text(c.value), c.text) << describe(c.value);
    }
}

// Powers of two and their neighbours (the interval below a power of two is
// half as wide), powers of ten and theirs, the edges of the exact range
// (2^-100) and of the float range.
TEST(ShortestFloatText, BoundariesAsToChars) {
    std::vector<float> values = {std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 next_down(std::numeric_limits<float>::min()),
                                 std::numeric_limits<float>::max(),
                                 next_down(std::numeric_limits<float>::max()),
                                 1e-20f,
                                 1e20f,
                                 1e-30f,
                                 1e-31f,
                                 1e38f};
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        values.insert(values.end(), {power, next_up(power), next_down(power), std::ldexp(1.5f, e),
                                     next_down(power) * 0.75f});
    }
    for (int k = -45; k <= 38; ++k) {
        const float power = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
        values.insert(values.end(), {power, next_up(power), next_down(power), 2 * power, 5 * power,
                                     9.999999f * power});
    }
    for (const float value : values) {
        for (const float signed_value : {value, -value}) {
            EXPECT_EQ(portable_text(signed_value), library_text(signed_value))
                << describe(signed_value);
        }
    }
}

// Three million bit patterns of every kind: signs, NaN payloads, denormals.
TEST(ShortestFloatText, RandomBitPatternsAsToChars) {
    std::mt19937 generator(20261213);
    Differences found;
    for (int i = 0; i < 3000000; ++i) {
        const float value = float_from_bits(static_cast<std::uint32_t>(generator()));
        if (portable_text(value) != library_text(value)) {
            record(found, value);
        }
    }
    expect_none(found);
}

// Every float of some ranges: [1, 2), the whole numbers [2^23, 2^24), and the
// 2^16 floats on either side of 2^-100, where the exact comparisons end.
TEST(ShortestFloatText, DenseRangesAsToChars) {
    const std::uint64_t one = float_bits(1.0f);
    expect_none(differences_in(one, float_bits(2.0f) - 1));
    const std::uint64_t whole = float_bits(8388608.0f);
    expect_none(differences_in(whole, float_bits(16777216.0f) - 1));
    const std::uint64_t edge = float_bits(std::ldexp(1.0f, -100));
    expect_none(differences_in(edge - 65536, edge + 65535));
}

// Every n-th positive finite float (n = 1021 unless
// TERVOL_FLOAT_TEXT_CHECK_STRIDE says otherwise; 1 checks all 2.1 billion).
TEST(ShortestFloatText, PositiveFloatsAsToChars) {
    std::uint64_t stride = 1021;
    if (const char* text = std::getenv("TERVOL_FLOAT_TEXT_CHECK_STRIDE")) {
        stride = std::max<std::uint64_t>(1, std::strtoull(text, nullptr, 10));
    }
    expect_none(differences_in(1, float_bits(std::numeric_limits<float>::max()), stride));
}

} // namespace
