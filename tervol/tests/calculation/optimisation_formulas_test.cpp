#include "calculation/optimisation_formulas.hpp"
#include "calculation/polynomial.hpp"

#include <gtest/gtest.h>

namespace {

// Three intermediates that are rounded to single precision where they are
// formed. Each value decides a converging gas of a published validation set
// at the second decimal; carrying the intermediate in double gives the value
// in the comment instead.
TEST(OptimisationFormulas, IntermediatesAreStoredValues) {
    struct Case {
        const char* formula;
        float value;
        float expected;
    };
    const Case cases[] = {
        // exponent -0.4088 * t rounded before the exponential (0x1.ba2096p-2)
        {"MZDAMP(0x1.d2eccp-2, 0x1.dfa534p-1)", tervol::MZDAMP(0x1.d2eccp-2f, 0x1.dfa534p-1f),
         0x1.ba2094p-2f},
        // U / it rounded before it is cubed (0x1.d21712p-1)
        {"step_factor_limit(1, 13)", tervol::step_factor_limit(1, 13), 0x1.d21716p-1f},
        // every power of beta rounded (0x1.b474f4p-10)
        {"tenth_power(0x1.0e076p-1)", tervol::tenth_power(0x1.0e076p-1f), 0x1.b474fp-10f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.formula << " = " << std::hexfloat << c.value;
    }
}

} // namespace
