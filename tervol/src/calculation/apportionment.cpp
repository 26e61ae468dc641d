// Apportionment set-up: target shares with the weighted and lumped higher
// hydrocarbons, the high-hydrocarbon flag, the two-pass group selection and
// the first split of every component among its groups.
#include "calculation/core_state.hpp"
#include "numeric/precision.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tervol {

namespace {

using tables::combustible_group_count;
using tables::last_combustible_slot;
using tables::last_grouped_slot;
using tables::position_of;

// Groups or components as bits: bit g for group g, bit c for slot c.
using Mask = std::uint32_t;
static_assert(tables::group_count < 32 && last_grouped_slot < 32);

// Everything here depends on the constant tables alone and is formed once,
// at compile time: the share bounds of every position, the bound sums of
// every component over all its groups, and the membership both ways round.
struct Layout {
    PerPosition<float> lower_bound{};
    PerPosition<float> upper_bound{};
    PerPosition<bool> has_range{};
    // Sum of the upper bounds of component c over every group holding it.
    PerComponent<float> bound_sum{};
    // The combustible groups holding component c.
    PerComponent<Mask> holder_mask{};
    PerComponent<int> holder_count{};
    // The members of each combustible group in ascending slot order, with
    // their positions.
    PerGroup<std::array<int, 3>> member{};
    PerGroup<std::array<int, 3>> member_position{};
    PerGroup<int> member_count{};
    // Members whose upper bound leaves room for at least 24 % of the group.
    PerGroup<std::array<int, 3>> sharer{};
    PerGroup<int> sharer_count{};
    // The members of each combustible group as a set.
    PerGroup<Mask> member_mask{};
    // Class of group g as a candidate for a component with exactly one
    // present partner in g: 2 in a three-member group, 3 otherwise.
    PerGroup<int> one_partner_class{};
    // Last group holding a component other than butadiene and butylene.
    // Those two take part as butane and keep a target share of zero, so the
    // groups past this one can only ever have a selection weight of zero.
    int last_weighted_group = 0;

    constexpr Layout() {
        for (int g = 1; g <= tables::group_count; ++g) {
            for (int k = 1; k <= 3; ++k) {
                // Share bounds: the measured range widened by 15 on both sides.
                float lower = tables::range_min[g][k] - 15.0f;
                if (!(lower > 0.0f)) {
                    lower = 0.0f;
                }
                float upper = tables::range_max[g][k] + 15.0f;
                if (upper > 100.0f) {
                    upper = 100.0f;
                }
                lower_bound[g][k] = lower;
                upper_bound[g][k] = upper;
                has_range[g][k] = wide(upper) - lower > 0.0;
            }
            one_partner_class[g] = g < tables::first_small_group ? 2 : 3;
        }
        for (int c = 1; c <= last_grouped_slot; ++c) {
            float sum = 0.0f;
            for (int g = 1; g <= combustible_group_count; ++g) {
                if (const int k = position_of(c, g); k > 0) {
                    sum = store(wide(sum) + upper_bound[g][k]);
                    holder_mask[c] |= Mask{1} << g;
                    member_mask[g] |= Mask{1} << c;
                    ++holder_count[c];
                    member[g][member_count[g]] = c;
                    member_position[g][member_count[g]] = k;
                    ++member_count[g];
                    if (upper_bound[g][k] >= 24.0f) {
                        sharer[g][sharer_count[g]++] = c;
                    }
                    if (c != tables::C4H6 && c != tables::C4H8 && g > last_weighted_group) {
                        last_weighted_group = g;
                    }
                }
            }
            bound_sum[c] = sum;
        }
    }
};
inline constexpr Layout layout{};

constexpr bool bound_sums_positive() {
    for (int c = 1; c <= last_grouped_slot; ++c) {
        if (!(layout.bound_sum[c] > 0.0f)) {
            return false;
        }
    }
    return true;
}
// Every grouped component has a bound sum above zero: the selection weights
// never divide by zero.
static_assert(bound_sums_positive());

constexpr bool lists_fit() {
    for (int c = 1; c <= last_grouped_slot; ++c) {
        if (layout.holder_count[c] > group_list_capacity) {
            return false;
        }
    }
    return true;
}
// A group enters a component's list at most once (see select_groups), so no
// list can outgrow the number of groups holding its component.
static_assert(lists_fit());

void reset(CoreState& s) {
    for (int g = 1; g <= tables::group_count; ++g) {
        s.methane_number[g] = -100.0f; // shows as never evaluated
        s.selection_weight[g] = 0.0f;
        s.shared_members[g] = 0;
    }
    s.amount = {};
    s.zero_count = {};
    s.lower_bound = layout.lower_bound;
    s.upper_bound = layout.upper_bound;
    s.has_range = layout.has_range;
}

void n2_free_shares(CoreState& s) {
    using namespace tables;
    const auto& v = s.working;
    float total = 0.0f;
    for (int c = 1; c <= CO2; ++c) {
        if (c != N2) {
            total = store(wide(total) + v[c]);
        }
    }
    s.n2_free_total = total;
    s.combustible_share = store((wide(total) - v[CO2]) / total * 100.0);
    for (int c = 1; c <= CO2; ++c) {
        if (c != N2) {
            s.n2_free_share[c] = store(wide(v[c]) / total * 100.0);
        }
    }
    const float cxhy = s.n2_free_share[CxHy];
    const float c5h12 = s.n2_free_share[C5H12];
    s.high_hydrocarbons = cxhy > 3.0f || c5h12 > 3.0f || wide(cxhy) + c5h12 > 5.0;
}

// Weighted combustible sum S; the higher hydrocarbons enter with the
// caller's untouched values times their weightings.
float weighted_combustible_sum(CoreState& s) {
    using namespace tables;
    auto& v = s.working;
    v[CxHy] = store(wide(s.untouched[CxHy]) * cxhy_weighting);
    v[C5H12] = store(wide(c5h12_weighting) * s.untouched[C5H12]);
    float sum = 0.0f;
    for (int c = 1; c <= last_combustible_slot; ++c) {
        sum = store(wide(sum) + v[c]);
    }
    return sum;
}

void target_shares(CoreState& s) {
    using namespace tables;
    const float S = s.weighted_combustible;
    for (int c = 1; c <= last_combustible_slot; ++c) {
        s.smallest_amount[c] = 100.0f;
        s.selection_value[c] = 0.0f;
        s.selection_class[c] = 0;
        s.group_count[c] = 0;
        s.target_share[c] = store(wide(s.working[c]) / S * 100.0);
    }
    s.combustible_share = store(wide(S) / s.n2_free_total * 100.0);
    // Butadiene, butylene, pentane and the higher hydrocarbons take part as butane.
    auto& z = s.target_share;
    z[C4H10] = store(wide(z[C4H10]) + z[C4H6] + z[C4H8] + z[C5H12] + z[CxHy]);
    z[C4H6] = z[C4H8] = z[CxHy] = z[C5H12] = 0.0f;
}

// The weight a(g) of each group: the upper bound of each member times its
// target share over its bound sum, added in slot order. The sums are spelt
// out group by group, so bounds and bound sums enter as constants. Groups
// past the last weighted one keep the weight of 0 from the reset.
template <int g, std::size_t... i>
float group_weight(const PerComponent<float>& z, std::index_sequence<i...>) {
    float weight = 0.0f;
    ((weight =
          store(wide(weight) + wide(layout.upper_bound[g][layout.member_position[g][i]]) *
                                   z[layout.member[g][i]] / layout.bound_sum[layout.member[g][i]])),
     ...);
    return weight;
}

// Returns the groups whose weight came out above zero.
template <std::size_t... g> Mask weigh_groups(CoreState& s, std::index_sequence<g...>) {
    Mask open = 0;
    ((s.selection_weight[g + 1] = group_weight<g + 1>(
          s.target_share, std::make_index_sequence<layout.member_count[g + 1]>{}),
      open |= static_cast<Mask>(s.selection_weight[g + 1] > 0.0f) << (g + 1)),
     ...);
    return open;
}

Mask selection_weights(CoreState& s) {
    for (int c = 1; c <= last_grouped_slot; ++c) {
        s.bound_sum[c] = layout.bound_sum[c];
    }
    return weigh_groups(s, std::make_index_sequence<layout.last_weighted_group>{});
}

// The grouped components with a target share above zero.
Mask present_components(const CoreState& s) {
    Mask present = 0;
    for (int c = 1; c <= last_grouped_slot; ++c) {
        if (s.target_share[c] > 0.0f) {
            present |= Mask{1} << c;
        }
    }
    return present;
}

void append(CoreState& s, int c, int g) {
    s.group_list[c][s.group_count[c]++] = g;
}

// A group is chosen at most once: its weight drops to zero when it is
// chosen, and only groups with a weight above zero are candidates. All the
// lists that receive it do so right then, so no list ever holds a group
// twice and none needs to be searched. `open` holds the groups whose weight
// is above zero, `present` the components whose target share is.
void select_groups(CoreState& s, Mask open, Mask present) {
    constexpr float selection_complete = 99.999f;
    for (int pass = 1; pass <= 2; ++pass) {
        for (Mask todo = present; todo != 0; todo &= todo - 1) {
            const int c = std::countr_zero(todo);
            const Mask others = present & ~(Mask{1} << c);
            int running_class = s.selection_class[c];
            float running_value = s.selection_value[c];
            int choice = 0;
            if (pass == 1 || s.group_count[c] < 2) {
                for (Mask candidates = layout.holder_mask[c] & open; candidates != 0;
                     candidates &= candidates - 1) {
                    const int g = std::countr_zero(candidates);
                    // Class of g as a candidate for c: 1 without present
                    // partners, 2 with one partner in a three-member group,
                    // 3 otherwise.
                    const Mask partners = layout.member_mask[g] & others;
                    const int cls = partners == 0                      ? 1
                                    : (partners & (partners - 1)) == 0 ? layout.one_partner_class[g]
                                                                       : 3;
                    const float weight = s.selection_weight[g];
                    if (cls > running_class) {
                        choice = g;
                        running_class = cls;
                        running_value = weight;
                    } else if (cls == running_class && weight > running_value) {
                        choice = g;
                        running_value = weight;
                    }
                }
            }
            if (choice == 0) {
                continue;
            }
            append(s, c, choice);
            s.selection_weight[choice] = 0.0f;
            open &= ~(Mask{1} << choice);
            s.selection_class[c] = running_class;
            s.selection_value[c] = running_value;
            // Members of the chosen group with room for at least 24 % share it.
            for (int i = 0; i < layout.sharer_count[choice]; ++i) {
                const int c2 = layout.sharer[choice][i];
                if (c2 == c || (present & Mask{1} << c2) == 0) {
                    continue;
                }
                append(s, c2, choice);
                s.selection_value[c2] = std::max(s.selection_value[c2], running_value);
                if (s.selection_class[c2] < running_class) {
                    s.selection_class[c2] = running_class;
                    s.selection_value[c2] = running_value;
                }
            }
            if (running_value >= selection_complete) {
                return;
            }
        }
        for (int c = 1; c <= last_grouped_slot; ++c) {
            s.selection_class[c] = 2;
            s.selection_value[c] = 0.0f;
        }
    }
}

// Only the components in `present` can hold groups.
void initial_apportionment(CoreState& s, Mask present) {
    int surplus = 0;
    Mask used = 0;
    s.grouped_count = 0;
    for (; present != 0; present &= present - 1) {
        const int c = std::countr_zero(present);
        const int n = s.group_count[c];
        if (n == 0) {
            continue;
        }
        s.grouped[s.grouped_count++] = c;
        float bound_sum = 0.0f;
        for (int i = 0; i < n; ++i) {
            const int g = s.group_list[c][i];
            const int k = position_of(c, g);
            s.list_position[c][i] = k;
            bound_sum = store(wide(bound_sum) + layout.upper_bound[g][k]);
        }
        s.bound_sum[c] = bound_sum;
        surplus += n - 1;
        const int shared = n > 1 ? 1 : 0;
        float smallest = s.smallest_amount[c];
        for (int i = 0; i < n; ++i) {
            const int g = s.group_list[c][i];
            const int k = s.list_position[c][i];
            used |= Mask{1} << g;
            const float amount =
                store(wide(layout.upper_bound[g][k]) / bound_sum * s.target_share[c]);
            s.amount[g][k] = amount;
            smallest = std::min(smallest, amount);
            s.shared_members[g] += shared;
        }
        s.smallest_amount[c] = smallest;
        // A defined lead group from the start: the first group of the list.
        s.lead_group[c] = s.group_list[c][0];
    }
    s.surplus_memberships = surplus;

    s.participating_count = 0;
    for (; used != 0; used &= used - 1) {
        s.participating[s.participating_count++] = std::countr_zero(used);
    }
}

} // namespace

bool set_up_apportionment(CoreState& s) {
    reset(s);
    n2_free_shares(s);
    s.weighted_combustible = weighted_combustible_sum(s);
    if (!(s.weighted_combustible > 0.0f)) {
        return false;
    }
    target_shares(s);
    const Mask present = present_components(s);
    select_groups(s, selection_weights(s), present);
    initial_apportionment(s, present);
    return true;
}

} // namespace tervol
