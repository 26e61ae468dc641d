/*
 * Checks when entered gas figures are taken and when they are refused before calculation.
 * enter_figures returns the composition, the entry total and a refusal text, and for each case
 * entry_total_usable, volume_composition and calculate must all agree with that refusal. A second
 * test fixes the order of work when normalising: figures are first scaled to a total of 100 and
 * only then converted to volume percent.
 */
#include "tervol/composition/entry.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

using tervol::Unit;
using tervol::slot::CH4, tervol::slot::N2;

// Builds a composition in which every slot is zero except the listed ones; a later pair for the
// same index overwrites an earlier one.
tervol::Composition figures(std::initializer_list<std::pair<std::size_t, float>> values) {
    tervol::Composition entries{};
    for (auto [index, value] : values) {
        entries[index] = value;
    }
    return entries;
}

// Compares byte for byte rather than with ==, so -0.0 and 0.0 count as different and a
// passed-through gas must match its entry exactly.
bool same_bits(const tervol::Composition& a, const tervol::Composition& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Which totals are entered and which refused, with the refusal's words. A
// refused gas reaches the calculation as entered, so that its sum check
// gives status -1.
TEST(EnterFigures, RefusesTotalsThatCannotBeUsed) {
    // The largest finite float; two of them add to infinity in float arithmetic, which the last
    // case relies on.
    constexpr float big = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        tervol::Composition entries;
        tervol::EntrySettings settings;
        std::string refusal; // empty: entered
    };
    const Case cases[] = {
        {"volume 100", figures({{CH4, 90.0f}, {N2, 10.0f}}), {Unit::volume, false}, ""},
        {"volume 50",
         figures({{CH4, 50.0f}}),
         {Unit::volume, false},
         "add up to 50, not 99 to 101"},
        // Converting would scale 50 mol-% to 100 vol-% and hide the bad total.
        {"mol 50", figures({{CH4, 50.0f}}), {Unit::mol, false}, "add up to 50, not 99 to 101"},
        {"mass 100.5", figures({{CH4, 100.5f}}), {Unit::mass, false}, ""},
        {"normalized 50", figures({{CH4, 50.0f}}), {Unit::mol, true}, ""},
        {"normalized 0",
         figures({}),
         {Unit::volume, true},
         "add up to 0; only a positive total can be scaled to 100"},
        {"normalized negative",
         figures({{CH4, -50.0f}}),
         {Unit::mass, true},
         "add up to -50; only a positive total can be scaled to 100"},
        // Two finite figures whose sum overflows: scaling by 100/inf would
        // make every figure 0.
        {"normalized infinite",
         figures({{CH4, big}, {N2, big}}),
         {Unit::volume, true},
         "add up to more than single precision holds (3.4e38)"},
    };
    // For each case, all four checks must agree: an empty refusal means the total is usable, a
    // volume composition exists and the calculation accepts the gas.
    for (const Case& c : cases) {
        const tervol::EnteredGas entered = tervol::enter_figures(c.entries, c.settings);
        EXPECT_EQ(entered.refusal, c.refusal) << c.what;
        EXPECT_EQ(tervol::entry_total_usable(entered.entry_total, c.settings), c.refusal.empty())
            << c.what;
        EXPECT_EQ(tervol::volume_composition(c.entries, c.settings).has_value(), c.refusal.empty())
            << c.what;
        if (!c.refusal.empty()) {
            EXPECT_TRUE(same_bits(entered.composition, c.entries)) << c.what;
        }
        EXPECT_EQ(tervol::calculate(entered.composition).accepted, c.refusal.empty()) << c.what;
    }
}

// With mass units and normalising on, 30 and 20 sum to 50 and are scaled to 60 and 40, then
// converted from mass to volume percent; the result must match those two library steps, done in
// that order, to the bit.
TEST(EnterFigures, ConvertsAfterApportioning) {
    const auto entries = figures({{CH4, 30.0f}, {N2, 20.0f}});
    const tervol::EnteredGas entered = tervol::enter_figures(entries, {Unit::mass, true});
    // The recorded entry total is the sum before scaling.
    EXPECT_EQ(entered.entry_total, 50.0f);
    EXPECT_TRUE(
        same_bits(entered.composition,
                  tervol::to_volume_percent(tervol::apportion_to_100(entries, 50.0f), Unit::mass)));
}

} // namespace
