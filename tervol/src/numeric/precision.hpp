// Precision helpers. Every stored value is single precision; a formula is
// evaluated in double from its single-precision operands and rounded once,
// when its result is stored. `wide` marks the first operand of such a
// formula so that the whole expression is carried in double; `store` rounds.
//
// A few intermediates are stored values of their own, not parts of a longer
// formula, and are rounded to single precision where they are formed:
// - the exponent of the damping factor, -0.4088 * t, before the exponential
//   (whose result is rounded again);
// - the ratio U / it of the step-factor limit 2000 * (U / it)^3, which is then
//   cubed and multiplied in double and rounded once;
// - each power of beta on the way to its tenth power: beta^2, beta^4 = beta^2
//   * beta^2, beta^8 = beta^4 * beta^4, beta^10 = beta^8 * beta^2.
// Changing any of these moves results of converging gases at the second
// decimal.
#pragma once

namespace tervol {

constexpr double wide(float value) {
    return static_cast<double>(value);
}
constexpr float store(double value) {
    return static_cast<float>(value);
}

} // namespace tervol
