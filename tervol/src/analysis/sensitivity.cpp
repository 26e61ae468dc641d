/*
 * Measures how strongly each component of a gas moves its methane number. Each present component
 * is raised and lowered by a step while the others are rescaled, both gases are calculated, and
 * the central difference gives methane number per percentage point. components_by_magnitude then
 * orders these results, defined slopes first and the largest first.
 */
#include "tervol/analysis/analysis.hpp"

#include "numeric/precision.hpp"
#include "tervol/platform/floating_point_guard.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tervol {

namespace {

// The composition with component `slot` at `percent`, the others scaled so
// that the total stays at 100.
Composition with_component_at(const Composition& composition, std::size_t slot, float percent) {
    // Example: a component at 10 % raised to 12 % scales every other component by 88/90. A
    // component at 100 % never gets here, because its room, and so its step, is 0.
    const double others_scale = (100.0 - wide(percent)) / (100.0 - wide(composition[slot]));
    Composition changed{};
    for (std::size_t s = 0; s < composition.size(); ++s) {
        changed[s] = s == slot ? percent : store(wide(composition[s]) * others_scale);
    }
    return changed;
}

} // namespace

Sensitivity sensitivity(const Composition& composition, const SensitivityOptions& options) {
    const FloatingPointGuard default_environment;
    Sensitivity found;
    const float total = composition_total(composition);
    const Composition gas = normalized(composition);
    found.result = calculate(to_volume_percent(gas, options.unit));
    // The result holds no components when the total is not positive or the base gas has no methane
    // number.
    if (!(total > 0.0f) || !has_methane_number(found.result)) {
        return found;
    }
    // A zero, negative or NaN step falls back to the default step.
    const float step =
        options.step_percent > 0.0f ? options.step_percent : SensitivityOptions{}.step_percent;
    for (std::size_t slot = 0; slot < gas.size(); ++slot) {
        const float percent = gas[slot];
        // Absent, negative or NaN components get no entry at all.
        if (!(percent > 0.0f)) {
            continue;
        }
        throw_if_stop_requested(options.stop_requested);
        ComponentSensitivity component;
        // Slots are reported counting from 1.
        component.slot = static_cast<int>(slot) + 1;
        component.percent = percent;
        // Half the distance to 0 or 100 at most: the component neither
        // vanishes nor fills the gas.
        const float room = std::min(percent, store(100.0 - wide(percent)));
        // Example: a component at 3 % with a step of 5 gets room 3 and a step of 1.5, so it varies
        // between 1.5 and 4.5 %.
        component.step_percent = std::min(step, store(wide(room) / 2.0));
        // Only a room of 0 leads here, as for a component at 100 %; the entry is kept but marked
        // undefined.
        if (!(component.step_percent > 0.0f)) {
            component.defined = false;
            component.step_percent = 0.0f;
            found.components.push_back(component);
            continue;
        }
        const float up = store(wide(percent) + wide(component.step_percent));
        const float down = store(wide(percent) - wide(component.step_percent));
        const Result above =
            calculate(to_volume_percent(with_component_at(gas, slot, up), options.unit));
        const Result below =
            calculate(to_volume_percent(with_component_at(gas, slot, down), options.unit));
        // The step actually taken, as stored: up - down. An end without a
        // methane number gives no slope (its zeros are no methane number).
        if (has_methane_number(above) && has_methane_number(below)) {
            // Example: methane numbers 81 above and 79 below over a step of 2 give a slope of 1
            // per point.
            component.methane_number_per_point =
                store((wide(above.methane_number) - wide(below.methane_number)) /
                      (wide(up) - wide(down)));
        } else {
            component.defined = false;
        }
        // The flag is set when either end's status differs from the base gas's status.
        component.status_changes =
            above.status != found.result.status || below.status != found.result.status;
        found.components.push_back(component);
    }
    return found;
}

std::vector<ComponentSensitivity> components_by_magnitude(const Sensitivity& found) {
    std::vector<ComponentSensitivity> sorted = found.components;
    // The stable sort keeps slot order among equal magnitudes and among undefined entries.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.defined != b.defined) {
            return a.defined;
        }
        return std::fabs(a.methane_number_per_point) > std::fabs(b.methane_number_per_point);
    });
    return sorted;
}

} // namespace tervol
