/*
 * Walks a calculation result, and the entry it came from when there is one, into a ResultVisitor
 * as one nested object. Each object and array is opened and closed with a matching begin and end
 * call, and each field gets one typed call. Keys come from the shared field tables (gas_fields,
 * group_fields and the rest), and array elements get an empty key. visit_result fixes the order of
 * the fields, and each helper writes one nested object with its begin and end calls balanced.
 */
#include "tervol/text/result_fields.hpp"

#include "tervol/text/component_names.hpp"
#include "tervol/text/methane_number_display.hpp"
#include "tervol/text/status_text.hpp"

#include <string>

namespace tervol {

namespace {

// Writes a number for every slot of the composition, named by component_formulas at the same
// index. That table therefore needs at least composition.size() entries.
void visit_components(std::string_view key, const Composition& composition,
                      ResultVisitor& visitor) {
    visitor.begin_object(key);
    for (std::size_t s = 0; s < composition.size(); ++s) {
        visitor.number(component_formulas[s], composition[s]);
    }
    visitor.end_object();
}

// Writes one unkeyed object, meant as an element of the groups array. position_share becomes a
// nested array of unkeyed numbers.
void visit_group(const GroupResult& group, ResultVisitor& visitor) {
    const GroupFields& f = group_fields;
    visitor.begin_object({});
    visitor.integer(f.group.key, group.group);
    visitor.number(f.mn.key, group.methane_number);
    visitor.number(f.share.key, group.share);
    visitor.begin_array(f.position_share.key);
    for (float share : group.position_share) {
        visitor.number({}, share);
    }
    visitor.end_array();
    visitor.boolean(f.extrapolated.key, group.extrapolated);
    visitor.end_object();
}

void visit_target_miss(const TargetMiss& miss, ResultVisitor& visitor) {
    const TargetMissFields& f = target_miss_fields;
    visitor.begin_object({});
    visitor.integer(f.slot.key, miss.slot);
    // Slots are 1-based, so slot 1 names component_formulas[0]. A slot of 0, or one above
    // component_count, still has its number written, but its component is null.
    if (miss.slot >= 1 && miss.slot <= component_count) {
        visitor.text(f.component.key, component_formulas[static_cast<std::size_t>(miss.slot - 1)]);
    } else {
        visitor.null(f.component.key);
    }
    visitor.number(f.target_share.key, miss.target_share);
    visitor.number(f.apportioned_total.key, miss.apportioned_total);
    visitor.end_object();
}

// The object sits under gas_fields' inert key, while the fields inside it take their keys from
// inert_fields.
void visit_inert(const InertCorrection& inert, ResultVisitor& visitor) {
    const InertFields& f = inert_fields;
    visitor.begin_object(gas_fields.inert.key);
    visitor.number(f.combustible.key, inert.combustible);
    visitor.number(f.co2.key, inert.co2);
    visitor.number(f.n2.key, inert.n2);
    visitor.boolean(f.combustible_below_range.key, inert.combustible_below_range);
    visitor.boolean(f.co2_above_range.key, inert.co2_above_range);
    visitor.boolean(f.n2_above_range.key, inert.n2_above_range);
    visitor.number(f.mn_at_gas.key, inert.methane_number_at_gas);
    visitor.number(f.combustible_n2_free.key, inert.combustible_n2_free);
    visitor.number(f.co2_n2_free.key, inert.co2_n2_free);
    visitor.number(f.mn_n2_free.key, inert.methane_number_n2_free);
    visitor.number(f.mn_pure_methane.key, inert.methane_number_pure_methane);
    visitor.end_object();
}

void visit_properties(const GasProperties& properties, ResultVisitor& visitor) {
    visitor.begin_object(gas_fields.properties.key);
    // Each row of property_fields pairs a key with a pointer to a GasProperties member. Adding a
    // property means adding a row to that table, not a call here.
    for (const PropertyField& property : property_fields) {
        visitor.number(property.field.key, properties.*property.member);
    }
    visitor.end_object();
}

} // namespace

void visit_result(const ResultSource& source, ResultVisitor& visitor) {
    const Result& result = source.result;
    const GasFields& f = gas_fields;
    visitor.begin_object({});
    // Unit, normalize and the entered figures appear only with an entry. The entry total and the
    // composition are written either way.
    if (source.entry != nullptr) {
        visitor.text(f.unit.key, unit_name(source.entry->settings.unit));
        visitor.boolean(f.normalize.key, source.entry->settings.normalize);
        visit_components(f.entered.key, source.entry->figures, visitor);
    }
    visitor.number(f.entry_total.key, source.entry_total);
    visit_components(f.composition.key, source.composition, visitor);
    visitor.integer(f.status.key, result.status);
    visitor.begin_array(f.remarks.key);
    for (std::string_view remark : status_remarks(result)) {
        visitor.text({}, remark);
    }
    visitor.end_array();
    visitor.boolean(f.accepted.key, result.accepted);
    if (has_methane_number(result)) {
        visitor.number(f.mn.key, result.methane_number);
        // For example, 79.6 with status 13 becomes 80.1, truncated to 80, written six wide, then
        // stripped of its leading blanks, with " ?" added: "80 ?".
        visitor.text(f.mn_display.key, dialog_display(result.methane_number, result.status));
        visitor.number(f.mn_inert_free.key, result.methane_number_inert_free);
        visitor.number(f.mn_lambda1.key, result.lambda1_methane_number);
    } else {
        // The same four keys are written as null, so a reader finds them whether or not there is a
        // methane number.
        for (const ResultField* field : {&f.mn, &f.mn_display, &f.mn_inert_free, &f.mn_lambda1}) {
            visitor.null(field->key);
        }
    }
    visitor.boolean(f.calculated.key, result.calculated);
    visitor.boolean(f.optimised.key, result.optimised);
    visitor.boolean(f.no_finite_result.key, result.no_finite_result);
    visitor.integer(f.iterations.key, result.iterations);
    visitor.number(f.spread.key, result.spread);
    visitor.boolean(f.high_hydrocarbons.key, result.high_hydrocarbons);
    visitor.begin_array(f.groups.key);
    // Only the first group_count entries of groups are written. A count of zero or below leaves
    // the array empty.
    for (int i = 0; i < result.group_count; ++i) {
        visit_group(result.groups[static_cast<std::size_t>(i)], visitor);
    }
    visitor.end_array();
    visitor.begin_array(f.target_misses.key);
    for (int i = 0; i < result.target_miss_count; ++i) {
        visit_target_miss(result.target_misses[static_cast<std::size_t>(i)], visitor);
    }
    visitor.end_array();
    visit_inert(result.inert, visitor);
    // Properties are written only for an accepted result; otherwise the same key carries null.
    if (result.accepted) {
        visit_properties(result.properties, visitor);
    } else {
        visitor.null(f.properties.key);
    }
    visitor.end_object();
}

} // namespace tervol
