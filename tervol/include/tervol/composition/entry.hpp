// Entry of figures: from the seventeen figures as entered, in their unit and
// with or without normalising, to the volume percent the calculation takes,
// or the refusal of a total that cannot be used. Every front end enters its
// figures here, so that they accept and refuse the same totals.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"

#include <optional>
#include <string>

namespace tervol {

struct EntrySettings {
    Unit unit = Unit::volume;
    bool normalize = false; // scale any positive, finite total to 100 first
};

// Whether figures of this total can be calculated: 99 to 101 without
// normalising, any positive and finite total with it.
bool entry_total_usable(float entry_total, const EntrySettings& settings);

// What is wrong with an unusable total: "add up to 50, not 99 to 101", or
// with normalising "add up to 0; only a positive total can be scaled to 100".
std::string entry_total_problem(float entry_total, const EntrySettings& settings);

// The composition the calculation gets for `figures` (of total
// `entry_total`): apportioned to 100 when normalising, then converted to
// volume percent. An unusable total leaves the figures as entered, so that
// the calculation's own sum check rejects them with status -1 instead of a
// converted composition that would hide the bad total.
Composition library_composition(const Composition& figures, float entry_total,
                                const EntrySettings& settings);

struct EnteredGas {
    float entry_total = 0.0f;  // of the figures as entered, in their unit [%]
    Composition composition{}; // library_composition of the figures
    std::string refusal;       // entry_total_problem; empty when the total is usable
};

// The figures entered: their total, the calculation's composition and the
// refusal, if any.
EnteredGas enter_figures(const Composition& figures, const EntrySettings& settings);

// The gas in volume percent scaled to 100, ready to be blended or varied;
// none when its total is not usable.
std::optional<Composition> volume_composition(const Composition& figures,
                                              const EntrySettings& settings);

} // namespace tervol
