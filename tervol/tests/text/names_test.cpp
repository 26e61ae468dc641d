#include "tervol/text/component_arguments.hpp"
#include "tervol/text/component_labels.hpp"
#include "tervol/text/component_names.hpp"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ComponentNames, FormulasInAnyCaseAndTheDialogLabel) {
    struct Case {
        const char* name;
        int index; // -1: unknown
    };
    const Case cases[] = {
        {"CO", 0},     {"co", 0},    {"C4H6", 1}, {"CH4", 10},  {"ch4", 10},     {" CH4 ", 10},
        {"CxHy", 11},  {"CXHY", 11}, {"C6+", 11}, {"c6+", 11},  {"C5H12", 12},   {"N2", 13},
        {"H2O", 16},   {"H2", 6},    {"H2S", 5},  {"C4H10", 9}, {"methane", -1}, {"C6", -1},
        {"CH4 %", -1}, {"", -1},     {"AR", -1},  {"SO2", -1},
    };
    for (const Case& c : cases) {
        const auto index = tervol::component_index(c.name);
        if (c.index < 0) {
            EXPECT_FALSE(index.has_value()) << c.name;
        } else {
            ASSERT_TRUE(index.has_value()) << c.name;
            EXPECT_EQ(*index, c.index) << c.name;
        }
    }
}

TEST(ComponentLabels, EachComponentOnceUnderAFormulaThatReadsBackToItsSlot) {
    std::set<int> slots;
    for (const tervol::ComponentLabel& label : tervol::component_labels) {
        const auto index = tervol::component_index(label.formula);
        ASSERT_TRUE(index.has_value()) << label.formula;
        EXPECT_EQ(*index + 1, label.slot) << label.formula;
        EXPECT_TRUE(label.dialog.starts_with(label.formula)) << label.dialog;
        EXPECT_NE(label.dialog.find(label.name), std::string_view::npos) << label.dialog;
        slots.insert(label.slot);
    }
    EXPECT_EQ(slots.size(), tervol::component_labels.size());
}

TEST(ComponentArguments, PairsOfALineAndTheFirstFault) {
    struct Case {
        std::string_view text;
        std::string_view error; // empty: read
        float ch4;
    };
    const Case cases[] = {
        {"CH4=60 CO2=40", "", 60.0f},
        {" ch4=60,co2=40; ", "", 60.0f},
        {"\tCH4=1e1\n", "", 10.0f},
        {"", "", 0.0f},
        {"CH4", "'CH4' is not NAME=VALUE, e.g. CH4=90", 0.0f},
        {"CH4=60 XY=1", "unknown component 'XY'; valid names: ", 60.0f},
        {"CH4=60 ch4=1", "CH4 is given twice", 60.0f},
        {"CH4=-1", "the value '-1' of CH4 ", 0.0f},
        {"CH4=ab", "the value 'ab' of CH4 ", 0.0f},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> pairs = tervol::split_component_arguments(c.text);
        const tervol::ComponentArguments read = tervol::read_component_arguments(pairs);
        if (c.error.empty()) {
            EXPECT_EQ(read.error, "") << c.text;
        } else {
            EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << ": " << read.error;
        }
        EXPECT_EQ(read.figures[10], c.ch4) << c.text;
    }
}

} // namespace
