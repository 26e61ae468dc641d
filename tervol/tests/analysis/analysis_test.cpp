#include "tervol/analysis/analysis.hpp"

#include "analysis/normal_draws.hpp"
#include "analysis/sample_statistics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

using tervol::Composition;

using tervol::slot::H2, tervol::slot::C3H8, tervol::slot::C2H6, tervol::slot::C4H10,
    tervol::slot::CH4, tervol::slot::C5H12, tervol::slot::N2, tervol::slot::CO2;

Composition gas(std::initializer_list<std::pair<std::size_t, float>> figures) {
    Composition composition{};
    for (auto [slot, value] : figures) {
        composition[slot] = value;
    }
    return composition;
}

// A pipeline gas with some hydrogen in it.
const Composition pipeline_gas = gas(
    {{CH4, 86.0f}, {C2H6, 6.5f}, {C3H8, 1.5f}, {C4H10, 0.4f}, {H2, 2.0f}, {N2, 1.3f}, {CO2, 2.3f}});

const tervol::ComponentSensitivity& of(const tervol::Sensitivity& found, std::size_t index) {
    for (const auto& component : found.components) {
        if (component.slot == static_cast<int>(index) + 1) {
            return component;
        }
    }
    static const tervol::ComponentSensitivity none{};
    ADD_FAILURE() << "slot " << index + 1 << " missing";
    return none;
}

// The slope over a wider step, from the calculation itself.
float secant(const Composition& base, std::size_t index, float half_width) {
    auto at = [&](float percent) {
        Composition changed = base;
        const double scale = (100.0 - percent) / (100.0 - base[index]);
        for (std::size_t s = 0; s < changed.size(); ++s) {
            changed[s] = s == index ? percent : static_cast<float>(base[s] * scale);
        }
        return static_cast<double>(tervol::calculate(changed).methane_number);
    };
    return static_cast<float>((at(base[index] + half_width) - at(base[index] - half_width)) /
                              (2.0 * half_width));
}

TEST(Sensitivity, HydrogenAndPropaneLowerTheMethaneNumberCarbonDioxideRaisesIt) {
    const tervol::Sensitivity found = tervol::sensitivity(pipeline_gas);
    EXPECT_EQ(found.result.status, 0);
    EXPECT_EQ(found.components.size(), 7u);
    struct Case {
        std::size_t index;
        float low, high; // the slope lies between [1/percentage point]
    };
    // Hydrogen costs some 0.6 per point, propane over 2, CO2 adds about 1
    // (the inert-gas correction); methane raises the number as it displaces
    // the rest.
    const Case cases[] = {
        {H2, -1.0f, -0.3f}, {C3H8, -4.0f, -1.5f}, {CO2, 0.5f, 1.5f}, {CH4, 0.1f, 2.0f}};
    for (const Case& c : cases) {
        const auto& component = of(found, c.index);
        EXPECT_GT(component.methane_number_per_point, c.low) << c.index + 1;
        EXPECT_LT(component.methane_number_per_point, c.high) << c.index + 1;
        EXPECT_FALSE(component.status_changes);
        EXPECT_EQ(component.step_percent, std::min(0.5f, pipeline_gas[c.index] / 2.0f));
        // About the slope of a somewhat narrower secant: within 3 %.
        const float wide = secant(pipeline_gas, c.index, 0.4f);
        EXPECT_NEAR(component.methane_number_per_point, wide, 0.03f * std::fabs(wide))
            << c.index + 1;
    }
}

TEST(Sensitivity, TracesPureGasesStatusChangesAndRejectedGases) {
    // A trace takes half its own share as the step.
    const auto trace = tervol::sensitivity(gas({{CH4, 99.9f}, {C5H12, 0.1f}}));
    EXPECT_EQ(of(trace, C5H12).step_percent, 0.05f);
    EXPECT_LT(of(trace, C5H12).methane_number_per_point, 0.0f);
    // Methane alone: nothing to scale against.
    const auto pure = tervol::sensitivity(gas({{CH4, 100.0f}}));
    ASSERT_EQ(pure.components.size(), 1u);
    EXPECT_FALSE(pure.components[0].defined);
    // Nitrogen at 59.95 %: a step up passes the 60 % limit of the inert
    // correction (status 1).
    const auto inert = tervol::sensitivity(gas({{CH4, 40.05f}, {N2, 59.95f}}));
    EXPECT_EQ(inert.result.status, 0);
    EXPECT_TRUE(of(inert, N2).status_changes);
    EXPECT_TRUE(of(inert, CH4).status_changes);
    // A total that cannot be scaled: the rejection, no slopes.
    const auto rejected = tervol::sensitivity(gas({{CH4, -5.0f}}));
    EXPECT_EQ(rejected.result.status, -1);
    EXPECT_TRUE(rejected.components.empty());
    // Figures that do not add up to 100 are scaled first.
    const auto half = tervol::sensitivity(gas({{CH4, 45.0f}, {H2, 5.0f}}));
    const auto whole = tervol::sensitivity(gas({{CH4, 90.0f}, {H2, 10.0f}}));
    EXPECT_EQ(of(half, H2).methane_number_per_point, of(whole, H2).methane_number_per_point);
}

Composition relative(const Composition& figures, float share) {
    Composition u{};
    for (std::size_t s = 0; s < u.size(); ++s) {
        u[s] = figures[s] * share;
    }
    return u;
}

bool same_bits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Uncertainty, SameSeedSameBitsWhateverTheJobs) {
    tervol::UncertaintyOptions options;
    options.samples = 333; // not a whole number of blocks
    const Composition u = relative(pipeline_gas, 0.02f);
    const auto one = tervol::uncertainty(pipeline_gas, u, options);
    options.jobs = 3;
    const auto three = tervol::uncertainty(pipeline_gas, u, options);
    for (auto [a, b] : {std::pair{one.mean, three.mean},
                        {one.standard_deviation, three.standard_deviation},
                        {one.p2_5, three.p2_5},
                        {one.p97_5, three.p97_5}}) {
        EXPECT_TRUE(same_bits(a, b)) << a << " " << b;
    }
    EXPECT_EQ(one.methane_numbers, three.methane_numbers);
    EXPECT_EQ(one.valid_samples, 333u);
    EXPECT_GT(one.standard_deviation, 0.0f);
    options.seed = 2;
    EXPECT_NE(tervol::uncertainty(pipeline_gas, u, options).mean, one.mean);
}

TEST(Uncertainty, ZeroUncertaintiesGiveNoSpread) {
    tervol::UncertaintyOptions options;
    options.samples = 100;
    const auto found = tervol::uncertainty(pipeline_gas, Composition{}, options);
    EXPECT_EQ(found.mean, found.result.methane_number);
    EXPECT_EQ(found.standard_deviation, 0.0f);
    EXPECT_EQ(found.p2_5, found.result.methane_number);
    EXPECT_EQ(found.p97_5, found.result.methane_number);
    EXPECT_EQ(found.status_changed_percent, 0.0f);
    EXPECT_EQ(found.invalid_percent, 0.0f);
    // Uncertainties of absent components, negative and NaN ones change nothing.
    Composition odd{};
    odd[CO2] = -1.0f;
    odd[C5H12] = 0.5f;
    odd[CH4] = std::nanf("");
    EXPECT_EQ(tervol::uncertainty(pipeline_gas, odd, options).standard_deviation, 0.0f);
}

// The spread of a smooth case agrees with the linear estimate from the
// sensitivities: sigma^2 = sum (s_i (1 - x_i/100) u_i)^2, the factor being
// the share of a drawn change that survives scaling to 100. With 2,000
// samples the estimate of sigma itself scatters by about 1.6 %; 5 % allowed.
TEST(Uncertainty, SpreadOfASmoothCaseMatchesTheLinearEstimate) {
    const Composition u = relative(pipeline_gas, 0.01f);
    const auto slopes = tervol::sensitivity(pipeline_gas);
    double variance = 0.0;
    for (const auto& component : slopes.components) {
        const std::size_t s = static_cast<std::size_t>(component.slot - 1);
        const double part =
            component.methane_number_per_point * (1.0 - pipeline_gas[s] / 100.0) * u[s];
        variance += part * part;
    }
    tervol::UncertaintyOptions options;
    options.samples = 2000;
    options.jobs = 2;
    const auto found = tervol::uncertainty(pipeline_gas, u, options);
    EXPECT_NEAR(found.standard_deviation, std::sqrt(variance), 0.05 * std::sqrt(variance));
    EXPECT_NEAR(found.mean, found.result.methane_number, 0.2f * found.standard_deviation);
    // Normal enough: the 95 % band is some 3.9 standard deviations wide.
    EXPECT_NEAR((found.p97_5 - found.p2_5) / found.standard_deviation, 3.92f, 0.25f);
}

TEST(Uncertainty, SharesOfChangedAndInvalidStatusesAndProgress) {
    // Nitrogen right at the 60 % limit of the inert correction: about half
    // the samples get status 1.
    const Composition edge = gas({{CH4, 40.0f}, {N2, 60.0f}});
    Composition u{};
    u[N2] = 0.5f;
    std::size_t last_done = 0;
    std::size_t calls = 0;
    tervol::UncertaintyOptions options;
    options.samples = 200;
    options.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 200u);
        EXPECT_GE(done, last_done);
        last_done = done;
        ++calls;
    };
    const auto found = tervol::uncertainty(edge, u, options);
    EXPECT_GT(found.status_changed_percent, 20.0f);
    EXPECT_LT(found.status_changed_percent, 80.0f);
    EXPECT_EQ(found.invalid_percent, 0.0f);
    EXPECT_EQ(last_done, 200u);
    EXPECT_GE(calls, 2u);

    // CO2 near the top of the inert correction's range: some samples lose
    // their valid methane number and leave the statistics.
    const Composition sour = gas({{CH4, 40.0f}, {CO2, 60.0f}});
    Composition u_co2{};
    u_co2[CO2] = 1.0f;
    options.progress = nullptr;
    const auto co2 = tervol::uncertainty(sour, u_co2, options);
    EXPECT_EQ(co2.invalid_percent, 100.0f * (200 - co2.valid_samples) / 200.0f);
    EXPECT_GT(co2.invalid_percent, 0.0f);
    // The valid samples' methane numbers come back ascending, the quantiles
    // among them.
    ASSERT_EQ(co2.methane_numbers.size(), co2.valid_samples);
    EXPECT_TRUE(std::is_sorted(co2.methane_numbers.begin(), co2.methane_numbers.end()));
    EXPECT_LE(co2.methane_numbers.front(), co2.p2_5);
    EXPECT_GE(co2.methane_numbers.back(), co2.p97_5);

    // Nothing to draw from: no samples, no numbers.
    options.samples = 0;
    const auto none = tervol::uncertainty(pipeline_gas, u, options);
    EXPECT_EQ(none.valid_samples, 0u);
    EXPECT_TRUE(none.methane_numbers.empty());
    EXPECT_TRUE(std::isnan(none.mean));
    EXPECT_TRUE(std::isnan(none.standard_deviation));
}

TEST(SampleStatistics, QuantilesInterpolateLikeNumpysDefault) {
    // numpy.quantile([1, 2, 3, 4, 10], [0.025, 0.975]) -> [1.1, 9.4]
    std::vector<float> values = {10.0f, 3.0f, 1.0f, 4.0f, 2.0f};
    const auto statistics = tervol::detail::sort_and_summarise(values);
    EXPECT_FLOAT_EQ(statistics.p2_5, 1.1f);
    EXPECT_FLOAT_EQ(statistics.p97_5, 9.4f);
    EXPECT_FLOAT_EQ(statistics.mean, 4.0f);
    EXPECT_FLOAT_EQ(statistics.standard_deviation, std::sqrt(12.5f)); // divisor n - 1
    std::vector<float> single = {7.0f};
    const auto one = tervol::detail::sort_and_summarise(single);
    EXPECT_EQ(one.p2_5, 7.0f);
    EXPECT_TRUE(std::isnan(one.standard_deviation));
}

TEST(NormalDraws, LogarithmOfBasicArithmeticAgreesWithTheLibrarys) {
    for (double x :
         {1e-300, 1e-20, 0.001, 0.1, 0.5, 0.70710678, 0.7071068, 0.999999, 1.0, 1.5, 2.0, 1e10}) {
        EXPECT_NEAR(tervol::detail::portable_log(x), std::log(x),
                    4e-16 * std::fabs(std::log(x)) + 1e-300)
            << x;
    }
    // Standard normal: mean 0 and variance 1 within the scatter of 20,000 draws.
    tervol::detail::NormalDraws draws(1, 0);
    double sum = 0.0;
    double squares = 0.0;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        const double z = draws.normal();
        sum += z;
        squares += z * z;
    }
    EXPECT_NEAR(sum / count, 0.0, 0.03);
    EXPECT_NEAR(squares / count, 1.0, 0.04);
}

} // namespace
