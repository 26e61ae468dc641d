// The entries and the C++ functions called from a host with its own
// floating-point settings: exceptions unmasked, rounding toward zero,
// flush-to-zero and denormals-are-zero, as spreadsheet and Delphi hosts may
// run. They give the bits they give in the default setting (on every worker
// thread too), trap on nothing (a NaN in the input included), and hand the
// host its settings back.
#include "tervol/analysis/analysis.hpp"
#include "tervol/analysis/blend.hpp"
#include "tervol/calculation/calculation.hpp"
#include "tervol/tervol.h"
#include "tervol/text/result_columns.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#define HOST_SETTINGS_TESTABLE 1
#endif

namespace {

#if defined(HOST_SETTINGS_TESTABLE)

// The x87 and SSE control registers: the whole of the floating-point setting.
struct ControlState {
    unsigned short x87 = 0;
    unsigned int sse = 0;
    int rounding = 0;
    bool operator==(const ControlState&) const = default;
};

ControlState control_state() {
    ControlState state;
    __asm__ volatile("fnstcw %0" : "=m"(state.x87));
    state.sse = _mm_getcsr() & ~0x3Fu; // without the exception flags
    state.rounding = std::fegetround();
    return state;
}

// Invalid operation, division by zero and overflow unmasked in both units;
// rounding toward zero; SSE flush-to-zero and denormals-are-zero.
void set_hostile_host() {
    std::fesetround(FE_TOWARDZERO);
    unsigned short x87 = 0;
    __asm__ volatile("fnstcw %0" : "=m"(x87));
    x87 = static_cast<unsigned short>(x87 & ~0x000Du);
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87));
    _mm_setcsr((_mm_getcsr() & ~0x0680u & ~0x3Fu) | 0x8000u | 0x0040u);
}

struct Outcome {
    int32_t status = 99;
    std::uint32_t mn = 0;
    std::uint32_t mn_inert_free = 0;
    std::array<std::uint64_t, 4> wide{}; // MZVEKS: both numbers, heating value, air
    bool operator==(const Outcome&) const = default;
};

template <typename T, typename Bits> Bits bits_of(T value) {
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

using Doubles = std::array<double, TERVOL_COMPONENT_COUNT>;
using Floats = std::array<float, TERVOL_COMPONENT_COUNT>;

// A gas as a host holds it: figures as doubles, and as floats rounded to
// nearest beforehand (in the default setting). MZVEKS must round the doubles
// to the same floats whatever the host's rounding mode.
struct HostGas {
    Doubles wide{};
    Floats narrow{};
};

Outcome call_entries(const HostGas& gas) {
    Outcome o;
    float mn = -1.0f;
    float mn_inert_free = -1.0f;
    METHAN(gas.narrow.data(), &o.status, &mn, &mn_inert_free);
    o.mn = bits_of<float, std::uint32_t>(mn);
    o.mn_inert_free = bits_of<float, std::uint32_t>(mn_inert_free);

    Doubles v = gas.wide;
    int32_t status = 99;
    std::array<double, 4> out{};
    MZVEKS(&v[TERVOL_SLOT_CO], &v[TERVOL_SLOT_C4H6], &v[TERVOL_SLOT_C4H8], &v[TERVOL_SLOT_C2H4],
           &v[TERVOL_SLOT_C3H6], &v[TERVOL_SLOT_H2S], &v[TERVOL_SLOT_H2], &v[TERVOL_SLOT_C3H8],
           &v[TERVOL_SLOT_C2H6], &v[TERVOL_SLOT_C4H10], &v[TERVOL_SLOT_CH4], &v[TERVOL_SLOT_CXHY],
           &v[TERVOL_SLOT_C5H12], &v[TERVOL_SLOT_N2], &v[TERVOL_SLOT_CO2], &v[TERVOL_SLOT_O2],
           &v[TERVOL_SLOT_H2O], &status, &out[0], &out[1], &out[2], &out[3]);
    EXPECT_EQ(status, o.status);
    EXPECT_EQ(out[0], static_cast<double>(mn));
    for (std::size_t i = 0; i < out.size(); ++i) {
        o.wide[i] = bits_of<double, std::uint64_t>(out[i]);
    }
    return o;
}

std::vector<HostGas> gases() {
    std::vector<Doubles> list(5, Doubles{});
    list[0][TERVOL_SLOT_CH4] = 90.0;
    list[0][TERVOL_SLOT_C2H6] = 10.0;
    list[1][TERVOL_SLOT_CH4] = 88.4; // natural gas with inert gases
    list[1][TERVOL_SLOT_C2H6] = 6.7;
    list[1][TERVOL_SLOT_C3H8] = 1.5;
    list[1][TERVOL_SLOT_C4H10] = 0.3;
    list[1][TERVOL_SLOT_N2] = 0.8;
    list[1][TERVOL_SLOT_CO2] = 2.3;
    list[2][TERVOL_SLOT_H2] = 55.1; // coke-oven gas
    list[2][TERVOL_SLOT_CH4] = 24.9;
    list[2][TERVOL_SLOT_CO] = 6.0;
    list[2][TERVOL_SLOT_C2H4] = 2.0;
    list[2][TERVOL_SLOT_N2] = 10.0;
    list[2][TERVOL_SLOT_CO2] = 2.0;
    list[3][TERVOL_SLOT_CH4] = 100.0; // NaN in a slot: rejected, must not trap
    list[3][TERVOL_SLOT_CXHY] = std::numeric_limits<double>::quiet_NaN();
    list[4][TERVOL_SLOT_N2] = 50.0; // inert only
    list[4][TERVOL_SLOT_CO2] = 50.0;
    std::vector<HostGas> host_gases;
    for (const Doubles& wide : list) {
        HostGas gas{wide, {}};
        for (std::size_t i = 0; i < wide.size(); ++i) {
            gas.narrow[i] = static_cast<float>(wide[i]);
        }
        host_gases.push_back(gas);
    }
    return host_gases;
}

TEST(HostFloatingPoint, SameBitsNoTrapAndTheHostsSettingsBack) {
    const ControlState initial = control_state();
    const auto list = gases();
    std::vector<Outcome> expected;
    for (const auto& gas : list) {
        expected.push_back(call_entries(gas));
    }

    std::fenv_t saved;
    std::fegetenv(&saved);
    const unsigned int saved_sse = _mm_getcsr(); // mingw-w64's fesetenv misses it
    set_hostile_host();
    const ControlState hostile = control_state();
    ASSERT_NE(hostile, initial);
    std::vector<Outcome> actual;
    std::vector<ControlState> after;
    for (const auto& gas : list) {
        actual.push_back(call_entries(gas));
        after.push_back(control_state());
    }
    int32_t major = 0, minor = 0, patch = 0;
    DLLVER(&major, &minor, &patch);
    const ControlState after_dllver = control_state();
    std::fesetenv(&saved);
    _mm_setcsr(saved_sse);

    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "gas " << i;
        EXPECT_EQ(after[i], hostile) << "gas " << i;
    }
    EXPECT_EQ(expected[3].status, -1); // the NaN
    EXPECT_EQ(after_dllver, hostile);
    EXPECT_EQ(control_state(), initial);
}

// What a C++ function returns, as bytes: the numbers of each result, and the
// figures of the analysis around them.
class Bytes {
  public:
    template <typename T> void add(T value) {
        const auto* raw = reinterpret_cast<const char*>(&value);
        text_.append(raw, sizeof value);
    }
    void add(const tervol::Result& result) {
        add(result.status);
        add(result.methane_number);
        add(result.methane_number_inert_free);
        add(result.lambda1_methane_number);
        for (const tervol::PropertyColumn& column : tervol::property_columns) {
            add(result.properties.*column.member);
        }
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

tervol::Composition hydrogen() {
    tervol::Composition gas{};
    gas[tervol::slot::H2] = 100.0f;
    return gas;
}

using CppCall = std::function<std::string(const tervol::Composition&)>;

// Each C++ function of the library that calculates, with two jobs where it
// takes jobs: its helper threads start from the host's settings.
std::vector<std::pair<const char*, CppCall>> cpp_calls() {
    return {
        {"calculate",
         [](const tervol::Composition& gas) {
             Bytes bytes;
             bytes.add(tervol::calculate(gas));
             return bytes.text();
         }},
        {"calculate_with_report",
         [](const tervol::Composition& gas) {
             std::ostringstream report(std::ios::binary);
             Bytes bytes;
             bytes.add(tervol::calculate_with_report(gas, report, {}));
             return bytes.text() + report.str();
         }},
        {"sweep",
         [](const tervol::Composition& gas) {
             std::vector<float> percents;
             for (int i = 0; i <= 40; ++i) {
                 percents.push_back(static_cast<float>(i) * 2.5f);
             }
             Bytes bytes;
             for (const tervol::Result& result : tervol::sweep(gas, hydrogen(), percents, 2)) {
                 bytes.add(result);
             }
             return bytes.text();
         }},
        {"blend_limit and raise_limit",
         [](const tervol::Composition& gas) {
             Bytes bytes;
             for (const tervol::BlendLimit& limit :
                  {tervol::blend_limit(gas, hydrogen(), 70.3f),
                   tervol::raise_limit(gas, tervol::biogas(), 85.1f)}) {
                 bytes.add(limit.limit_percent);
                 bytes.add(limit.calculations);
                 bytes.add(limit.result);
             }
             return bytes.text();
         }},
        {"sensitivity",
         [](const tervol::Composition& gas) {
             const tervol::Sensitivity found = tervol::sensitivity(gas);
             Bytes bytes;
             bytes.add(found.result);
             for (const tervol::ComponentSensitivity& component : found.components) {
                 bytes.add(component.methane_number_per_point);
                 bytes.add(component.step_percent);
             }
             return bytes.text();
         }},
        {"uncertainty",
         [](const tervol::Composition& gas) {
             tervol::Composition spread; // no arithmetic in the host's setting
             spread.fill(0.5f);
             tervol::UncertaintyOptions options;
             options.samples = 500;
             options.jobs = 2;
             const tervol::Uncertainty found = tervol::uncertainty(gas, spread, options);
             Bytes bytes;
             bytes.add(found.result);
             bytes.add(found.mean);
             bytes.add(found.standard_deviation);
             bytes.add(found.p2_5);
             bytes.add(found.p97_5);
             for (float methane_number : found.methane_numbers) {
                 bytes.add(methane_number);
             }
             return bytes.text();
         }},
    };
}

TEST(HostFloatingPoint, CppFunctionsGiveTheSameBitsAndTheHostsSettingsBack) {
    const ControlState initial = control_state();
    const auto list = gases();
    const auto calls = cpp_calls();
    std::vector<std::string> expected;
    for (const auto& [name, call] : calls) {
        for (const auto& gas : list) {
            expected.push_back(call(gas.narrow));
        }
    }

    std::fenv_t saved;
    std::fegetenv(&saved);
    const unsigned int saved_sse = _mm_getcsr();
    set_hostile_host();
    const ControlState hostile = control_state();
    std::vector<std::string> actual;
    std::vector<ControlState> after;
    for (const auto& [name, call] : calls) {
        for (const auto& gas : list) {
            actual.push_back(call(gas.narrow));
            after.push_back(control_state());
        }
    }
    std::fesetenv(&saved);
    _mm_setcsr(saved_sse);

    std::size_t i = 0;
    for (const auto& [name, call] : calls) {
        for (std::size_t gas = 0; gas < list.size(); ++gas, ++i) {
            EXPECT_TRUE(actual[i] == expected[i]) << name << ", gas " << gas;
            EXPECT_EQ(after[i], hostile) << name << ", gas " << gas;
        }
    }
    EXPECT_EQ(control_state(), initial);
}

// In the default setting a call leaves the caller's exception flags as they
// were: none of the calculation's (inexact at least) are added, none of the
// caller's are lost, whether raised in the SSE register or in the x87 unit.
TEST(HostFloatingPoint, ExceptionFlagsOfTheCallerStayAsTheyWere) {
    const auto gas = gases()[1].narrow;
    for (int raised : {0, FE_DIVBYZERO, FE_INVALID, FE_OVERFLOW | FE_INEXACT, FE_UNDERFLOW}) {
        const std::vector<std::pair<const char*, std::function<void()>>> calls = {
            {"calculate", [&] { tervol::calculate(gas); }},
            {"sensitivity", [&] { tervol::sensitivity(gas); }},
            {"METHAN", [&] {
                 int32_t status = 0;
                 float mn = 0.0f, mn_inert_free = 0.0f;
                 METHAN(gas.data(), &status, &mn, &mn_inert_free);
             }}};
        for (const auto& [name, call] : calls) {
            std::feclearexcept(FE_ALL_EXCEPT);
            if (raised != 0) {
                std::feraiseexcept(raised);
            }
            call();
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), raised) << name << ", flags " << raised;
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

#else

TEST(HostFloatingPoint, ExceptionFlagsOfTheCallerStayAsTheyWere) {
    GTEST_SKIP() << "the host settings are set through the x86 control registers";
}

TEST(HostFloatingPoint, CppFunctionsGiveTheSameBitsAndTheHostsSettingsBack) {
    GTEST_SKIP() << "the host settings are set through the x86 control registers";
}

TEST(HostFloatingPoint, SameBitsNoTrapAndTheHostsSettingsBack) {
    GTEST_SKIP() << "the host settings are set through the x86 control registers";
}

#endif

} // namespace
