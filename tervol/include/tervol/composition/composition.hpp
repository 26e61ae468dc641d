// Composition tools shared by every front end: entry units, totals,
// apportioning to 100, conversion of mole and mass percent to the volume
// percent that the calculation takes, and mixing of two gases.
//
// Every figure is a percentage (0 to 100), never a fraction. Results are
// single precision; each formula is evaluated in double from its
// single-precision operands and rounded once, when stored, so that the
// figures are the same bits on every platform.
#pragma once

#include "tervol/calculation/calculation.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace tervol {

// The unit in which figures are entered: volume, mole or mass percent.
enum class Unit { volume, mol, mass };

// The units' names, indexed by Unit: every front end offers these and no
// other spelling.
inline constexpr std::array<std::string_view, 3> unit_names = {"volume", "mol", "mass"};

// The unit of one of unit_names; none for any other text.
std::optional<Unit> unit_from_name(std::string_view name);
std::string_view unit_name(Unit unit);

// Sum of the seventeen figures in slot order, rounded to single precision
// after every addition (the order matters) [%].
float composition_total(const Composition& composition);

// Each figure scaled by 100 / `total`, one rounding per figure: the dialog's
// apportioning. `total` must be positive (normally composition_total).
Composition apportion_to_100(const Composition& composition, float total);

// The composition scaled to a total of 100. A total that is not positive (or
// not finite) cannot be scaled: the composition comes back unchanged, and the
// calculation's sum check then rejects it.
Composition normalized(const Composition& composition);

// Volume percent from a composition already apportioned to 100 in `unit`. A
// composition in volume percent passes unchanged, bit for bit. Mole figures
// are weighted with the pure component's real-gas factor Z and the ideal
// molar volume 22.414 [l/mol], mass figures also divided by the molar mass
// [g/mol]; the weights are then scaled to 100. This is exactly the dialog's
// conversion.
Composition to_volume_percent(const Composition& composition, Unit unit);

// (100 - a)/100 * base + a/100 * admixture, slot by slot, for an admixture
// of a = `admixture_percent` [% of the blend, 0 to 100]. Both gases are in
// volume percent and should each add up to 100; the blend then does too.
// This is also the mixing of two gases by volume: a volume share of
// `admixture_percent` of the second gas in the mixture.
Composition mix(const Composition& base, const Composition& admixture, float admixture_percent);

} // namespace tervol
