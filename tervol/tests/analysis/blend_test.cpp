#include "tervol/analysis/blend.hpp"

#include "tervol/composition/composition.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using tervol::Composition;
using tervol::LimitKind;

using tervol::slot::CO, tervol::slot::H2, tervol::slot::C3H8, tervol::slot::C2H6,
    tervol::slot::C4H10, tervol::slot::CH4, tervol::slot::N2, tervol::slot::CO2;

Composition gas(std::initializer_list<std::pair<std::size_t, float>> figures) {
    Composition composition{};
    for (auto [slot, value] : figures) {
        composition[slot] = value;
    }
    return composition;
}

// A North Sea pipeline gas, a rich LNG and a gas of methane and nitrogen.
const Composition pipeline_gas =
    gas({{CH4, 88.7f}, {C2H6, 6.7f}, {C3H8, 1.5f}, {N2, 0.8f}, {CO2, 2.3f}});
const Composition rich_lng = gas({{CH4, 84.0f}, {C2H6, 10.0f}, {C3H8, 4.5f}, {C4H10, 1.5f}});
const Composition lean_gas = gas({{CH4, 92.0f}, {N2, 8.0f}});

// The admixture percent that the limit prints as: three decimals, read back.
float printed(float limit_percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(limit_percent));
    return std::strtof(text, nullptr);
}

bool meets_at(const Composition& base, const Composition& admixture, float percent, float target) {
    return tervol::meets_target(tervol::calculate(tervol::mix(base, admixture, percent)), target);
}

struct LimitCase {
    const char* what;
    Composition base;
    Composition admixture;
    float target;
    LimitKind kind;
};

// The definition itself: the blend at the printed limit meets the target,
// 0.002 points more does not, and so does every point of a 0.1-point grid
// below it.
TEST(BlendLimit, PrintedLimitMeetsTheTargetAndLittleMoreDoesNot) {
    const LimitCase cases[] = {
        {"hydrogen into pipeline gas", pipeline_gas, gas({{H2, 100.0f}}), 70.0f, LimitKind::inside},
        {"propane into pipeline gas", pipeline_gas, gas({{C3H8, 100.0f}}), 70.0f,
         LimitKind::inside},
        {"hydrogen into rich LNG", rich_lng, gas({{H2, 100.0f}}), 60.0f, LimitKind::inside},
        {"nitrogen and hydrogen into a lean gas", lean_gas, gas({{H2, 50.0f}, {N2, 50.0f}}), 80.0f,
         LimitKind::inside},
        // CO2 raises the methane number until the gas holds too much of it
        // for a valid result.
        {"CO2 into pipeline gas", pipeline_gas, gas({{CO2, 100.0f}}), 80.0f, LimitKind::inside},
        {"biogas into pipeline gas", pipeline_gas, tervol::biogas(), 80.0f,
         LimitKind::never_below_target},
        {"methane into pipeline gas", pipeline_gas, gas({{CH4, 100.0f}}), 70.0f,
         LimitKind::never_below_target},
        {"base below the target", rich_lng, gas({{CH4, 100.0f}}), 90.0f,
         LimitKind::base_below_target},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tervol::BlendLimit limit = tervol::blend_limit(c.base, c.admixture, c.target);
        EXPECT_EQ(limit.kind, c.kind) << tervol::limit_kind_name(limit.kind);
        const float at = printed(limit.limit_percent);
        EXPECT_EQ(at, limit.limit_percent);
        const tervol::Result there = tervol::calculate(tervol::mix(c.base, c.admixture, at));
        EXPECT_EQ(there.methane_number, limit.methane_number);
        EXPECT_EQ(there.status, limit.status);
        switch (c.kind) {
        case LimitKind::inside:
            EXPECT_TRUE(tervol::meets_target(there, c.target));
            EXPECT_FALSE(meets_at(c.base, c.admixture, at + 0.002f, c.target));
            for (int tenth = 0; tenth * 0.1f < at; ++tenth) {
                EXPECT_TRUE(
                    meets_at(c.base, c.admixture, static_cast<float>(tenth * 0.1), c.target))
                    << tenth * 0.1;
            }
            break;
        case LimitKind::never_below_target:
            EXPECT_EQ(limit.limit_percent, 100.0f);
            EXPECT_TRUE(tervol::meets_target(there, c.target));
            break;
        case LimitKind::base_below_target:
            EXPECT_EQ(limit.limit_percent, 0.0f);
            EXPECT_FALSE(tervol::meets_target(there, c.target));
            break;
        default:
            ADD_FAILURE();
        }
    }
}

// Methane into a rich gas: the smallest admixture that brings the gas up to
// the target; no point of a 0.1-point grid below it gets there.
TEST(BlendLimit, RaiseFindsTheSmallestAdmixtureThatMeetsTheTarget) {
    const Composition methane = gas({{CH4, 100.0f}});
    const LimitCase cases[] = {
        {"methane into rich LNG", rich_lng, methane, 75.0f, LimitKind::inside},
        {"biogas into rich LNG", rich_lng, tervol::biogas(), 80.0f, LimitKind::inside},
        {"already there", rich_lng, methane, 60.0f, LimitKind::base_meets_target},
        {"out of reach", rich_lng, methane, 101.0f, LimitKind::never_meets_target},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tervol::BlendLimit limit = tervol::raise_limit(c.base, c.admixture, c.target);
        EXPECT_EQ(limit.kind, c.kind) << tervol::limit_kind_name(limit.kind);
        const float at = printed(limit.limit_percent);
        EXPECT_EQ(at, limit.limit_percent);
        switch (c.kind) {
        case LimitKind::inside:
            EXPECT_TRUE(meets_at(c.base, c.admixture, at, c.target));
            EXPECT_FALSE(meets_at(c.base, c.admixture, at - 0.002f, c.target));
            for (int tenth = 0; tenth * 0.1f < at; ++tenth) {
                EXPECT_FALSE(
                    meets_at(c.base, c.admixture, static_cast<float>(tenth * 0.1), c.target))
                    << tenth * 0.1;
            }
            break;
        case LimitKind::base_meets_target:
            EXPECT_EQ(limit.limit_percent, 0.0f);
            EXPECT_TRUE(meets_at(c.base, c.admixture, 0.0f, c.target));
            break;
        case LimitKind::never_meets_target:
            EXPECT_EQ(limit.limit_percent, 100.0f);
            EXPECT_FALSE(meets_at(c.base, c.admixture, 100.0f, c.target));
            break;
        default:
            ADD_FAILURE();
        }
    }
}

TEST(BlendLimit, ReportsDoubtfulStatusesUpToTheLimitOnly) {
    // CO2 takes the blend through status 1 and then to invalid results; the
    // limit stops before them.
    const tervol::BlendLimit co2 = tervol::blend_limit(pipeline_gas, gas({{CO2, 100.0f}}), 80.0f);
    EXPECT_LT(co2.status, 2);
    EXPECT_FALSE(co2.doubtful_on_the_way);
    // Hydrogen into a gas with much carbon monoxide: the groups differ by
    // more than 5 (status 3) up to some 17 % hydrogen, well before the limit.
    const tervol::BlendLimit co =
        tervol::blend_limit(gas({{CH4, 80.0f}, {CO, 20.0f}}), gas({{H2, 100.0f}}), 50.0f);
    EXPECT_EQ(co.kind, LimitKind::inside);
    EXPECT_EQ(co.status, 0);
    EXPECT_TRUE(co.doubtful_on_the_way);
}

TEST(BlendLimit, ScanStepIsKeptToWholeThousandthsWithin0001And100) {
    const Composition hydrogen = gas({{H2, 100.0f}});
    const auto fine = tervol::blend_limit(pipeline_gas, hydrogen, 70.0f);
    // The same crossing, whatever the scan step; a wild step is tamed.
    for (float step : {1.0f, 7.5f, 0.2504f, 1000.0f, std::nanf("")}) {
        tervol::BlendLimitOptions options;
        options.scan_step_percent = step;
        const auto other = tervol::blend_limit(pipeline_gas, hydrogen, 70.0f, options);
        EXPECT_EQ(other.limit_percent, fine.limit_percent) << step;
    }
}

TEST(Sweep, GivesTheResultOfEachBlendInOrderWhateverTheJobs) {
    const Composition hydrogen = gas({{H2, 100.0f}});
    std::vector<float> percents;
    for (int i = 0; i <= 40; ++i) {
        percents.push_back(static_cast<float>(30 - i * 0.75));
    }
    // Not a blend: rejected, not an error.
    percents.insert(percents.end(), {120.0f, -0.5f, std::nanf("")});
    const auto one = tervol::sweep(pipeline_gas, hydrogen, percents, 1);
    const auto three = tervol::sweep(pipeline_gas, hydrogen, percents, 3);
    ASSERT_EQ(one.size(), percents.size());
    ASSERT_EQ(three.size(), percents.size());
    for (std::size_t i = 0; i + 3 < percents.size(); ++i) {
        const auto direct = tervol::calculate(tervol::mix(pipeline_gas, hydrogen, percents[i]));
        EXPECT_EQ(one[i].methane_number, direct.methane_number) << percents[i];
        EXPECT_EQ(one[i].status, direct.status) << percents[i];
        EXPECT_EQ(three[i].methane_number, direct.methane_number) << percents[i];
        EXPECT_EQ(three[i].methane_number_inert_free, direct.methane_number_inert_free);
    }
    for (std::size_t i = percents.size() - 3; i < percents.size(); ++i) {
        EXPECT_EQ(one[i].status, -1);
        EXPECT_EQ(three[i].status, -1);
        EXPECT_FALSE(one[i].accepted);
    }
    EXPECT_TRUE(tervol::sweep(pipeline_gas, hydrogen, {}, 2).empty());
}

} // namespace
