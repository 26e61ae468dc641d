/*
 * Checks the composition helpers on single-precision slot arrays: conversion of mass or mole
 * figures to volume percent, the summed total and its accepted band, scaling to 100, and mixing a
 * base gas with an admixture. Most expectations compare exact floats, because the functions round
 * once from a double formula or sum in slot order in single precision. The `figures` helper builds
 * sparse arrays from slot/value pairs, and it serves every test. Unit names are checked to read
 * back only in their exact spelling.
 */
#include "tervol/composition/composition.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using EntryValues = tervol::Composition;
using tervol::Unit;

using tervol::slot::CH4, tervol::slot::C2H6, tervol::slot::N2, tervol::slot::H2, tervol::slot::CO2;

// The array starts all zero. A slot that is listed twice keeps its last value.
EntryValues figures(std::initializer_list<std::pair<std::size_t, float>> values) {
    EntryValues entries{};
    for (auto [index, value] : values) {
        entries[index] = value;
    }
    return entries;
}

TEST(UnitConversion, MassPercentOfMethaneAndNitrogen) {
    // Weights 50/16.04246*0.99759*22.414 = 69.69 and 50/28.01348*0.99951*22.414 = 39.986,
    // scaled by 100/109.676.
    const auto volume = tervol::to_volume_percent(figures({{CH4, 50.0f}, {N2, 50.0f}}), Unit::mass);
    EXPECT_NEAR(volume[CH4], 63.54f, 0.005f);
    EXPECT_NEAR(volume[N2], 36.46f, 0.005f);
}

// 17 slots times three units: a single nonzero figure must come out as 100 in its own slot and 0
// elsewhere, within 1e-4.
TEST(UnitConversion, PureGasStaysPureInEveryUnit) {
    for (Unit unit : {Unit::volume, Unit::mol, Unit::mass}) {
        for (std::size_t slot = 0; slot < 17; ++slot) {
            EntryValues entries{};
            entries[slot] = 100.0f;
            const auto volume = tervol::to_volume_percent(entries, unit);
            for (std::size_t other = 0; other < 17; ++other) {
                EXPECT_NEAR(volume[other], other == slot ? 100.0f : 0.0f, 1e-4f)
                    << tervol::unit_name(unit) << " slot " << slot + 1;
            }
        }
    }
}

TEST(UnitConversion, MolePercentWeighsWithTheRealGasFactor) {
    // 90 CH4 (Z 0.99759) and 10 C2H6 (Z 0.99001): ethane's share shrinks a little.
    const auto volume =
        tervol::to_volume_percent(figures({{CH4, 90.0f}, {C2H6, 10.0f}}), Unit::mol);
    // The expectation is the share weighted by each compressibility, worked in double.
    const double ch4 = 90.0 * 0.99759, c2h6 = 10.0 * 0.99001;
    EXPECT_NEAR(volume[C2H6], 100.0 * c2h6 / (ch4 + c2h6), 1e-4);
    EXPECT_LT(volume[C2H6], 10.0f);
}

// 89.7 + 9.9 totals 99.6, yet the figures come back unscaled and bit-identical.
TEST(UnitConversion, VolumeFiguresPassBitForBitWithoutScaling) {
    const EntryValues entries = figures({{CH4, 89.7f}, {C2H6, 9.9f}});
    EXPECT_EQ(tervol::to_volume_percent(entries, Unit::volume), entries);
}

TEST(Apportioning, ScalesEachFigureByHundredOverTheTotal) {
    // The total is 50, so each figure is doubled exactly: 45 becomes 90 and 5 becomes 10.
    const EntryValues entries = figures({{CH4, 45.0f}, {C2H6, 5.0f}});
    const auto apportioned = tervol::apportion_to_100(entries, tervol::composition_total(entries));
    EXPECT_EQ(apportioned[CH4], 90.0f);
    EXPECT_EQ(apportioned[C2H6], 10.0f);
    // One rounding to single precision from a double quotient.
    const auto third = tervol::apportion_to_100(figures({{CH4, 1.0f}}), 3.0f);
    EXPECT_EQ(third[CH4], static_cast<float>(1.0 / 3.0 * 100.0));
}

TEST(EntryTotal, SumsInSlotOrderWithSinglePrecisionPartialSums) {
    // 2^24 + 1 rounds back to 2^24 in single precision, twice; a sum in
    // double would give 2^24 + 2, which single precision holds exactly.
    EXPECT_EQ(tervol::composition_total(figures({{0, 16777216.0f}, {1, 1.0f}, {2, 1.0f}})),
              16777216.0f);
}

TEST(TotalBand, NinetyNineToHundredAndOneInclusive) {
    struct Case {
        float total;
        bool within;
    };
    // Both ends of the band are accepted. NaN fails every comparison, so it falls outside the
    // band, and so does infinity.
    const Case cases[] = {{99.0f, true},    {101.0f, true},         {100.0f, true},
                          {98.99f, false},  {101.01f, false},       {0.0f, false},
                          {-100.0f, false}, {std::nanf(""), false}, {INFINITY, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(tervol::total_accepted(c.total), c.within) << c.total;
    }
}

TEST(Normalized, ScalesPositiveTotalsAndLeavesUnusableOnesAlone) {
    const EntryValues half = figures({{CH4, 45.0f}, {C2H6, 5.0f}});
    EXPECT_EQ(tervol::normalized(half), figures({{CH4, 90.0f}, {C2H6, 10.0f}}));
    for (const EntryValues& unusable :
         {figures({}), figures({{CH4, -50.0f}}), figures({{CH4, std::nanf("")}}),
          figures({{CH4, INFINITY}})}) {
        const EntryValues same = tervol::normalized(unusable);
        // memcmp compares bits, so an array holding NaN can still equal itself. EXPECT_EQ would
        // fail on that array because NaN != NaN.
        EXPECT_EQ(std::memcmp(same.data(), unusable.data(), sizeof same), 0);
    }
}

TEST(Mix, WeighsBaseAndAdmixtureByTheAdmixturePercent) {
    const EntryValues base = figures({{CH4, 90.0f}, {C2H6, 10.0f}});
    const EntryValues hydrogen = figures({{H2, 100.0f}});
    struct Case {
        float percent;
        EntryValues blend;
    };
    // At 20 percent the base weighs 0.8 and hydrogen 0.2: 90 becomes 72, 10 becomes 8, and H2 is
    // 20.
    const Case cases[] = {
        {0.0f, base},
        {100.0f, hydrogen},
        {20.0f, figures({{CH4, 72.0f}, {C2H6, 8.0f}, {H2, 20.0f}})},
        {50.0f, figures({{CH4, 45.0f}, {C2H6, 5.0f}, {H2, 50.0f}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tervol::mix(base, hydrogen, c.percent), c.blend) << c.percent;
    }
    // One rounding per slot from the double formula.
    const EntryValues third = tervol::mix(base, hydrogen, 100.0f / 3.0f);
    // The float quotient 100/3 is widened before dividing by 100, matching the one rounding per
    // slot that mix does.
    const double share = static_cast<double>(100.0f / 3.0f) / 100.0;
    EXPECT_EQ(third[CH4], static_cast<float>((1.0 - share) * 90.0));
    EXPECT_EQ(third[H2], static_cast<float>(share * 100.0));
}

TEST(UnitNames, ReadBackAndRefuseOtherSpellings) {
    for (Unit unit : {Unit::volume, Unit::mol, Unit::mass}) {
        EXPECT_EQ(tervol::unit_from_name(tervol::unit_name(unit)), unit);
    }
    // A capitalised name and "mole" are refused, so only the exact spelling from unit_name reads
    // back.
    EXPECT_FALSE(tervol::unit_from_name("Volume").has_value());
    EXPECT_FALSE(tervol::unit_from_name("mole").has_value());
}

} // namespace
