// Blend limits: how much admixture a base gas takes before its methane
// number falls below a target, or needs before it reaches one; a scan of the
// blend followed by a bisection of the first interval that crosses.
#include "tervol/analysis/blend.hpp"

#include "tervol/composition/composition.hpp"
#include "tervol/text/number_text.hpp"

#include "numeric/precision.hpp"
#include "tervol/platform/floating_point_guard.hpp"

#include <cmath>
#include <utility>

namespace tervol {

namespace {

// Admixtures are handled as whole thousandths of a percent, so that the
// scan and the bisection meet exactly at their common points.
constexpr int thousandths_per_percent = 1000;
constexpr int full_blend = 100 * thousandths_per_percent;

float percent_of(int thousandths) {
    return store(static_cast<double>(thousandths) / thousandths_per_percent);
}

int scan_step_thousandths(float step_percent) {
    if (std::isnan(step_percent)) {
        return scan_step_thousandths(BlendLimitOptions{}.scan_step_percent);
    }
    if (step_percent < 0.001f) {
        return 1;
    }
    if (step_percent >= 100.0f) {
        return full_blend;
    }
    const auto step = static_cast<int>(std::lround(wide(step_percent) * thousandths_per_percent));
    return step < 1 ? 1 : step;
}

bool doubtful(int32_t status) {
    return status >= 2;
}

// Scans upward while `wanted` holds and bisects the first interval whose end
// does not; the result describes both ends of that interval.
class LimitSearch {
  public:
    LimitSearch(const Composition& base, const Composition& admixture, float target, bool raising,
                const BlendLimitOptions& options)
        : base_(base), admixture_(admixture), target_(target), raising_(raising),
          options_(options) {}

    BlendLimit run() {
        const FloatingPointGuard default_environment;
        const int step = scan_step_thousandths(options_.scan_step_percent);
        Point last_wanted = evaluate(0);
        if (!last_wanted.wanted) {
            return finish(last_wanted,
                          raising_ ? LimitKind::base_meets_target : LimitKind::base_below_target);
        }
        doubtful_ = doubtful(last_wanted.result.status);
        for (int at = step;; at += step) {
            if (at > full_blend) {
                at = full_blend;
            }
            Point point = evaluate(at);
            if (!point.wanted) {
                return bisect(last_wanted, point);
            }
            doubtful_ = doubtful_ || doubtful(point.result.status);
            last_wanted = point;
            if (at == full_blend) {
                return finish(last_wanted, raising_ ? LimitKind::never_meets_target
                                                    : LimitKind::never_below_target);
            }
        }
    }

  private:
    struct Point {
        int thousandths = 0;
        Result result;
        bool wanted = false; // lowering: meets the target; raising: misses it
    };

    Point evaluate(int thousandths) {
        throw_if_stop_requested(options_.stop_requested);
        ++calculations_;
        Point point;
        point.thousandths = thousandths;
        point.result = calculate(mix(base_, admixture_, percent_of(thousandths)));
        point.wanted = meets_target(point.result, target_) != raising_;
        return point;
    }

    BlendLimit bisect(Point low, Point high) {
        // Only points up to the limit count for doubtful_on_the_way: those
        // at which the scan went on, and the limit itself (finish).
        while (high.thousandths - low.thousandths > 1) {
            Point middle = evaluate(low.thousandths + (high.thousandths - low.thousandths) / 2);
            if (middle.wanted) {
                doubtful_ = doubtful_ || doubtful(middle.result.status);
                low = std::move(middle);
            } else {
                high = std::move(middle);
            }
        }
        return finish(raising_ ? high : low, LimitKind::inside);
    }

    BlendLimit finish(const Point& at, LimitKind kind) {
        BlendLimit limit;
        limit.kind = kind;
        limit.limit_percent = percent_of(at.thousandths);
        limit.methane_number = at.result.methane_number;
        limit.status = at.result.status;
        limit.doubtful_on_the_way = doubtful_ || doubtful(at.result.status);
        limit.result = at.result;
        limit.calculations = calculations_;
        return limit;
    }

    const Composition& base_;
    const Composition& admixture_;
    float target_;
    bool raising_;
    const BlendLimitOptions& options_;
    bool doubtful_ = false;
    int calculations_ = 0;
};

} // namespace

std::string_view limit_kind_name(LimitKind kind) {
    switch (kind) {
    case LimitKind::inside:
        return "inside";
    case LimitKind::base_below_target:
        return "base_below_target";
    case LimitKind::never_below_target:
        return "never_below_target";
    case LimitKind::base_meets_target:
        return "base_meets_target";
    case LimitKind::never_meets_target:
        return "never_meets_target";
    }
    return "inside";
}

std::string limit_kind_note(LimitKind kind, float target) {
    std::string target_text;
    append_shortest(target_text, target);
    switch (kind) {
    case LimitKind::inside:
        return {};
    case LimitKind::base_below_target:
        return "the base gas itself is below " + target_text;
    case LimitKind::never_below_target:
        return "even the admixture alone keeps " + target_text;
    case LimitKind::base_meets_target:
        return "the base gas already reaches " + target_text;
    case LimitKind::never_meets_target:
        return "even the admixture alone stays below " + target_text;
    }
    return {};
}

BlendLimit blend_limit(const Composition& base, const Composition& admixture, float target,
                       const BlendLimitOptions& options) {
    return LimitSearch(base, admixture, target, false, options).run();
}

BlendLimit raise_limit(const Composition& base, const Composition& admixture, float target,
                       const BlendLimitOptions& options) {
    return LimitSearch(base, admixture, target, true, options).run();
}

} // namespace tervol
