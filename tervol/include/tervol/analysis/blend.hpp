// Blends of a base gas with an admixture: the methane number along the
// blend, and how much admixture a target methane number allows (or needs).
//
// Compositions are volume percent in slot order (see calculation.hpp), each
// adding up to 100 (tervol::normalized and tervol::to_volume_percent prepare
// them); an admixture of a percent gives the blend
// (100 - a)/100 * base + a/100 * admixture (tervol::mix). Admixtures are in
// percent of the blend, 0 to 100.
//
// With `jobs` 1 no thread is started; 0 means one job per core. Results do
// not depend on the number of jobs. Nothing here throws for a bad gas: a
// composition the calculation rejects gives results with status -1. A
// `stop_requested` that asks to stop ends the call with tervol::StopRequested
// (see tervol/platform/parallel.hpp); an exception of a worker thread
// reaches the caller. The caller's floating-point settings change no result.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/platform/parallel.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tervol {

// "Biogas" as a ready admixture: CH4 60, CO2 40 [volume %].
Composition biogas();

// A result meets a target when it is a valid methane number (see
// valid_methane_number: status 0 to 3, with or without +10) of at least
// `target`. Results with status -1 or 4, and gases without combustible part,
// never meet a target.
bool meets_target(const Result& result, float target);

// The full result at each admixture percent [% of the blend], in the order
// given. A percent outside 0 to 100 (or NaN) is no blend: its result is
// rejected (status -1, not accepted), the others are calculated all the same.
// `stop_requested` is asked between blocks of points.
std::vector<Result> sweep(const Composition& base, const Composition& admixture,
                          const std::vector<float>& admixture_percents, unsigned jobs = 1,
                          const StopCheck& stop_requested = {});

enum class LimitKind {
    inside,             // the limit lies between 0 and 100 %
    base_below_target,  // lowering: the base itself misses the target; limit 0
    never_below_target, // lowering: 100 % admixture still meets it; limit 100
    base_meets_target,  // raising: the base already meets the target; limit 0
    never_meets_target, // raising: even 100 % admixture misses it; limit 100
};

// "inside", "base_below_target", "never_below_target", "base_meets_target",
// "never_meets_target".
std::string_view limit_kind_name(LimitKind kind);

// What a limit of this kind says about the gases, for a target of `target`:
// "the base gas itself is below 80"; empty for a limit inside the range.
std::string limit_kind_note(LimitKind kind, float target);

// The unit of admixture percents, of a limit and of a blend curve's axis:
// a blend is mixed by volume, whatever the unit its gases were entered in.
inline constexpr std::string_view blend_share_unit = "volume % of the blend";

// Said of a limit with `doubtful_on_the_way`.
inline constexpr std::string_view doubtful_on_the_way_note =
    "a status of 2 or more on the way to the limit";

struct BlendLimitOptions {
    // Distance of the scan points [percentage points]. Rounded to a multiple
    // of 0.001 and kept within 0.001 to 100 (NaN: the default). A smaller
    // step finds narrower dips of the curve but costs one calculation per
    // point.
    float scan_step_percent = 0.25f;
    // Asked before each calculation.
    StopCheck stop_requested;
};

struct BlendLimit {
    LimitKind kind = LimitKind::inside;
    // The limit a* [% of the blend]: a whole number of thousandths of a
    // percent, stored as the float nearest to it, so that printing it with
    // three decimals gives the very value that was calculated.
    float limit_percent = 0.0f;
    float methane_number = 0.0f; // at a* (METHAN's third argument)
    int32_t status = 0;          // at a*
    // A status of 2 or more (every code with +10 included) at any point
    // calculated from 0 to a*, a* included.
    bool doubtful_on_the_way = false;
    Result result;        // everything at a*
    int calculations = 0; // calculations made to find a*
};

// How much admixture the base takes before its methane number falls below
// `target`. The blend is calculated at 0 and upward in steps of
// `scan_step_percent` up to 100; inside the first scan interval whose end
// misses the target, a bisection narrows the crossing to 0.001 percentage
// points. The limit a* is the largest value of that bisection at which the
// blend still meets the target; every scan point below it meets the target
// too. A dip of the curve narrower than the scan step, between two scan
// points that both meet the target, can be missed.
BlendLimit blend_limit(const Composition& base, const Composition& admixture, float target,
                       const BlendLimitOptions& options = {});

// The opposite question: the smallest admixture that raises the base to
// `target` (methane or biomethane into a rich gas), with the same scan and
// bisection. a* is the smallest value of the bisection at which the blend
// meets the target; no scan point below it does. A narrow peak between two
// scan points can be missed in the same way.
BlendLimit raise_limit(const Composition& base, const Composition& admixture, float target,
                       const BlendLimitOptions& options = {});

} // namespace tervol
