/*
 * Sums, rescales, converts and blends gas compositions held as one figure per component slot. Each
 * arithmetic step widens its operands with wide and stores the result back with store, so the
 * order of the steps fixes the rounding. normalized and apportion_to_100 scale figures to add up
 * to 100; to_volume_percent turns mole or mass figures into volume percent through the component
 * tables; mix blends two compositions by a percentage. unit_from_name and unit_name map between
 * Unit values and their positions in unit_names.
 */
#include "tervol/composition/composition.hpp"

#include "calculation/tables.hpp"
#include "numeric/precision.hpp"

#include <cmath>
#include <cstddef>

namespace tervol {

namespace {

// Ideal molar volume [l/mol]. It cancels in the scaling but is applied all
// the same, as the rounding depends on it.
constexpr float ideal_molar_volume = 22.414f;

} // namespace

// Linear search; the Unit returned is the position of the matching name, so Unit and unit_names
// must list units in the same order. An unknown name gives nullopt.
std::optional<Unit> unit_from_name(std::string_view name) {
    for (std::size_t i = 0; i < unit_names.size(); ++i) {
        if (name == unit_names[i]) {
            return static_cast<Unit>(i);
        }
    }
    return std::nullopt;
}

std::string_view unit_name(Unit unit) {
    const auto index = static_cast<std::size_t>(unit);
    // An index outside unit_names falls back to the first name instead of reading past the array.
    return index < unit_names.size() ? unit_names[index] : unit_names[0];
}

float composition_total(const Composition& composition) {
    float total = 0.0f;
    for (float value : composition) {
        // Summed in slot order with each partial sum stored back, so a different order can change
        // the last bits of the total.
        total = store(wide(total) + wide(value));
    }
    return total;
}

Composition apportion_to_100(const Composition& composition, float total) {
    Composition apportioned{};
    for (std::size_t s = 0; s < composition.size(); ++s) {
        // The total must be positive and finite; normalized and entry_total_usable check it first.
        // Figures 30 and 20 with total 50 become 60 and 40.
        apportioned[s] = store(wide(composition[s]) / wide(total) * 100.0);
    }
    return apportioned;
}

Composition normalized(const Composition& composition) {
    const float total = composition_total(composition);
    // The negated comparison also catches NaN: a zero, negative, NaN or infinite total returns the
    // figures unchanged.
    if (!(total > 0.0f) || !std::isfinite(total)) {
        return composition;
    }
    return apportion_to_100(composition, total);
}

Composition to_volume_percent(const Composition& composition, Unit unit) {
    if (unit == Unit::volume) {
        return composition;
    }
    Composition volume{};
    float weight_sum = 0.0f;
    for (std::size_t s = 0; s < composition.size(); ++s) {
        // Slot s takes its properties from entry s + 1 of the table.
        const tables::ComponentProperties& component = tables::component_properties[s + 1];
        double amount = wide(composition[s]);
        // Mass figures are first divided by molar mass; other non-volume units go straight to the
        // volume step.
        if (unit == Unit::mass) {
            amount /= wide(component.molar_mass);
        }
        volume[s] = store(amount * wide(component.real_gas_factor) * wide(ideal_molar_volume));
        weight_sum = store(wide(weight_sum) + wide(volume[s])); // in slot order
    }
    const float scale = store(100.0 / wide(weight_sum));
    for (float& value : volume) {
        value = store(wide(value) * wide(scale));
    }
    return volume;
}

Composition mix(const Composition& base, const Composition& admixture, float admixture_percent) {
    // A percent of 25 gives an admixture share of 0.25 and a base share of 0.75, so each slot is
    // 0.75 × base + 0.25 × admixture.
    const double admixture_share = wide(admixture_percent) / 100.0;
    const double base_share = (100.0 - wide(admixture_percent)) / 100.0;
    Composition blend{};
    for (std::size_t s = 0; s < blend.size(); ++s) {
        blend[s] = store(base_share * wide(base[s]) + admixture_share * wide(admixture[s]));
    }
    return blend;
}

} // namespace tervol
