/*
 * Checks which entered totals mncalc::evaluate passes on so that the library accepts or rejects
 * them, for each unit with and without normalising. A gas is accepted exactly when its status is
 * not -1.
 */
#include "gas_evaluation.hpp"

#include <gtest/gtest.h>

namespace {

using mncalc::EntryValues;
using mncalc::Unit;

using tervol::slot::CH4;

// Builds entries from index and value pairs over an all-zero start, so unlisted components stay 0.
EntryValues figures(std::initializer_list<std::pair<std::size_t, float>> values) {
    EntryValues entries{};
    for (auto [index, value] : values) {
        entries[index] = value;
    }
    return entries;
}

// What reaches the library for each combination of unit and --normalize.
TEST(LibraryComposition, UnusableTotalsReachTheLibraryUnconvertedSoItRejectsThem) {
    struct Case {
        const char* what;
        EntryValues entries;
        mncalc::EntrySettings settings;
        bool accepted;
    };
    // Without normalising, totals of 50 and 102 are rejected and a mass total of 100.5 is
    // accepted. Normalising accepts 50 but still rejects a total of zero or a negative one.
    const Case cases[] = {
        {"volume 50 %", figures({{CH4, 50.0f}}), {Unit::volume, false}, false},
        // Converting would scale 50 mol-% to 100 vol-% and hide the bad total.
        {"mol 50 %", figures({{CH4, 50.0f}}), {Unit::mol, false}, false},
        {"mass 102 %", figures({{CH4, 102.0f}}), {Unit::mass, false}, false},
        {"mass 100.5 %", figures({{CH4, 100.5f}}), {Unit::mass, false}, true},
        {"normalized 50 %", figures({{CH4, 50.0f}}), {Unit::mol, true}, true},
        {"normalized 0", figures({}), {Unit::volume, true}, false},
        {"normalized negative", figures({{CH4, -50.0f}}), {Unit::mass, true}, false},
    };
    for (const Case& c : cases) {
        const auto evaluation = mncalc::evaluate(c.entries, c.settings);
        EXPECT_EQ(evaluation.result.accepted, c.accepted) << c.what;
        EXPECT_EQ(evaluation.result.status == -1, !c.accepted) << c.what;
    }
}

} // namespace
