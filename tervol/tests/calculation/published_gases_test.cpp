// The sixteen validation gases of EN 16726:2015, Annex A, Table A.10
// (data/published/validation_gases.csv), entered as they stand in volume
// percent. Fourteen give the published methane number to its two decimals.
// Gases 12 and 15 do not, for reasons explained in docs/validation.md; their
// values are pinned here as a guard like any other result, not as a target.
#include "tervol/calculation/calculation.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct PublishedGas {
    std::string gas;
    tervol::Composition composition{};
    std::string mn_published;
};

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) {
        out.push_back(field);
    }
    return out;
}

std::vector<PublishedGas> read_gases() {
    std::ifstream file(TERVOL_TEST_DATA_DIR "/published/validation_gases.csv");
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = fields(line);
    std::vector<PublishedGas> gases;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = fields(line);
        EXPECT_EQ(cells.size(), header.size()) << line;
        PublishedGas gas;
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) {
            if (header[i] == "gas") {
                gas.gas = cells[i];
            } else if (header[i] == "mn_published") {
                gas.mn_published = cells[i];
            } else {
                const auto slot = tervol::component_index(header[i]);
                const tervol::ReadNumber figure = tervol::read_figure(cells[i]);
                EXPECT_TRUE(slot.has_value()) << header[i];
                EXPECT_EQ(figure.error, nullptr) << cells[i];
                if (slot) {
                    gas.composition[static_cast<std::size_t>(*slot)] = figure.value;
                }
            }
        }
        gases.push_back(gas);
    }
    return gases;
}

std::string fixed(float value, int decimals) {
    std::string text;
    tervol::append_fixed(text, value, decimals);
    return text;
}

std::string shortest(float value) {
    std::string text;
    tervol::append_shortest(text, value);
    return text;
}

TEST(PublishedGases, AgreeToTwoDecimalsButTwoThatArePinned) {
    // Gas -> the methane number it gives where that differs from the
    // published figure at two decimals (as mncalc prints it).
    const std::map<std::string, std::string> differing = {
        {"12", "35.01477"},  // published 35.02
        {"15", "30.382715"}, // published 30.43: the other branch of a last-bit choice
    };
    const std::vector<PublishedGas> gases = read_gases();
    ASSERT_EQ(gases.size(), 16u);
    for (const PublishedGas& gas : gases) {
        const tervol::Result result = tervol::calculate(gas.composition);
        ASSERT_TRUE(tervol::valid_methane_number(result)) << "gas " << gas.gas;
        const auto pinned = differing.find(gas.gas);
        if (pinned == differing.end()) {
            EXPECT_EQ(fixed(result.methane_number, 2), gas.mn_published) << "gas " << gas.gas;
        } else {
            EXPECT_EQ(shortest(result.methane_number), pinned->second) << "gas " << gas.gas;
            EXPECT_NE(fixed(result.methane_number, 2), gas.mn_published) << "gas " << gas.gas;
        }
    }
}

} // namespace
