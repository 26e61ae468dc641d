// The WebAssembly module's entries, called from web/site/js/engine.js. All
// arrays live in the module's memory; the caller allocates them with malloc
// and passes their addresses. Nothing here keeps state between calls but a
// CSV batch (tervol_batch_*), from its opening to its closing. What an entry
// returns when it cannot do its work is an ExportCode (export_codes.hpp).
#include "csv_batch.hpp"
#include "export_codes.hpp"
#include "gas_record.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/analysis/arguments.hpp"
#include "tervol/analysis/blend.hpp"
#include "tervol/csv/json_writer.hpp"
#include "tervol/text/component_arguments.hpp"
#include "tervol/text/component_labels.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/message_text.hpp"
#include "tervol/text/methane_number_display.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Units by number, in the order of tervol::Unit and tervol::unit_names: 0
// volume, 1 mol, 2 mass.
std::optional<tervol::Unit> unit_of(std::int32_t unit) {
    if (unit < 0 || static_cast<std::size_t>(unit) >= tervol::unit_names.size()) {
        return std::nullopt;
    }
    return static_cast<tervol::Unit>(unit);
}

tervol::Composition composition_at(const float* figures) {
    tervol::Composition composition{};
    std::memcpy(composition.data(), figures, sizeof composition);
    return composition;
}

// A methane number of `result` as the page receives it: NaN where the result
// has none (rejected, nothing combustible, or no finite one), so that the
// page shows no number.
float shown(const tervol::Result& result, float methane_number) {
    return tervol::has_methane_number(result) ? methane_number
                                              : std::numeric_limits<float>::quiet_NaN();
}

// Which remarks a result has beyond its status code: 0 the code's own, 1 no
// finite methane number (status 4 or 14), 2 nothing combustible (status 0).
std::int32_t remark_variant(const tervol::Result& result) {
    if (tervol::nothing_combustible(result)) {
        return 2;
    }
    return result.no_finite_result ? 1 : 0;
}

// A result that stands for `status` and `variant` in tervol::status_remarks.
tervol::Result result_of_variant(std::int32_t status, std::int32_t variant) {
    tervol::Result result;
    result.status = status;
    result.accepted = status != -1;
    result.calculated = variant != 2;
    result.no_finite_result = variant == 1;
    return result;
}

// Copies `text` with a terminating zero; returns its length, or text_too_long when
// `capacity` is too small.
std::int32_t copy_text(std::string_view text, char* out, std::int32_t capacity) {
    if (capacity < 0 || text.size() >= static_cast<std::size_t>(capacity)) {
        return web::code(web::ExportCode::text_too_long);
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return static_cast<std::int32_t>(text.size());
}

// `text` copied into memory from malloc, its address in `out`; returns the
// length.
std::int32_t handed_out(const std::string& text, char** out) {
    char* copy = static_cast<char*>(std::malloc(std::max<std::size_t>(text.size(), 1)));
    std::memcpy(copy, text.data(), text.size());
    *out = copy;
    return static_cast<std::int32_t>(text.size());
}

// Both gases of a blend in volume percent scaled to 100: 0, or unknown_unit,
// base_total_unusable or admixture_total_unusable.
std::int32_t prepare_blend(const float* base, std::int32_t base_unit, const float* admixture,
                           std::int32_t admixture_unit, tervol::Composition& base_gas,
                           tervol::Composition& admixture_gas) {
    const auto base_known = unit_of(base_unit);
    const auto admixture_known = unit_of(admixture_unit);
    if (!base_known || !admixture_known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    const auto base_prepared = web::blend_gas(composition_at(base), *base_known);
    if (!base_prepared) {
        return web::code(web::ExportCode::base_total_unusable);
    }
    const auto admixture_prepared = web::blend_gas(composition_at(admixture), *admixture_known);
    if (!admixture_prepared) {
        return web::code(web::ExportCode::admixture_total_unusable);
    }
    base_gas = *base_prepared;
    admixture_gas = *admixture_prepared;
    return 0;
}

// Tells the page's engine how far an uncertainty estimate has come, through
// its onUncertaintyProgress(done, total) when it set one.
EM_JS(void, report_uncertainty_progress, (double done, double total), {
    if (Module["onUncertaintyProgress"]) {
        Module["onUncertaintyProgress"](done, total);
    }
});

} // namespace

extern "C" {

// One gas: 17 figures in slot order in `unit` -> the whole result as JSON
// text (web::result_json, no terminating zero) in memory from malloc, whose
// address goes to `text`; the caller frees it. Returns the text's length, or
// unknown_unit.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_calculate(const float* figures, std::int32_t unit,
                                                   char** text) {
    const auto known = unit_of(unit);
    if (!known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    return handed_out(web::result_json(web::evaluate(composition_at(figures), *known)), text);
}

// The gas properties with their labels and units (tervol::property_fields)
// as JSON text, handed out as tervol_calculate hands out a result.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_property_fields(char** text) {
    std::string json;
    tervol::append_property_fields_json(json);
    return handed_out(json, text);
}

// Sum of the 17 figures in slot order, rounded after every addition [%].
EMSCRIPTEN_KEEPALIVE float tervol_composition_total(const float* figures) {
    return tervol::composition_total(composition_at(figures));
}

// Scales the 17 figures in place to a total of 100, as the dialog
// apportions. Returns 0, or total_not_scalable (figures unchanged) when their total is not
// positive and finite.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_apportion_to_100(float* figures) {
    const tervol::Composition composition = composition_at(figures);
    const float total = tervol::composition_total(composition);
    if (!tervol::entry_total_usable(total, {tervol::Unit::volume, true})) {
        return web::code(web::ExportCode::total_not_scalable);
    }
    const tervol::Composition apportioned = tervol::apportion_to_100(composition, total);
    std::memcpy(figures, apportioned.data(), sizeof apportioned);
    return 0;
}

// `count` gases of 17 figures each -> status, methane number and inert-free
// methane number per gas, and when `properties` is not null the six
// property columns per gas (row by row). Returns 0, or unknown_unit.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_calculate_many(const float* figures, std::int32_t count,
                                                        std::int32_t unit, std::int32_t* status,
                                                        float* methane_number,
                                                        float* methane_number_inert_free,
                                                        float* properties) {
    const auto known = unit_of(unit);
    if (!known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        const tervol::Result result =
            web::evaluate(composition_at(figures + row * tervol::component_count), *known).result;
        status[row] = result.status;
        methane_number[row] = shown(result, result.methane_number);
        methane_number_inert_free[row] = shown(result, result.methane_number_inert_free);
        if (properties != nullptr) {
            float* out = properties + row * tervol::property_columns.size();
            for (const tervol::PropertyColumn& column : tervol::property_columns) {
                *out++ = result.properties.*column.member;
            }
        }
    }
    return 0;
}

// Name `index` of the result columns (`list` 0: mn, mn_inert_free, status,
// warning) or of the property columns (`list` 1); no_such_text past the end.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_column_name(std::int32_t list, std::int32_t index,
                                                     char* out, std::int32_t capacity) {
    const auto at = [&](const auto& names, auto name_of) -> std::int32_t {
        if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
            return web::code(web::ExportCode::no_such_text);
        }
        return copy_text(name_of(names[static_cast<std::size_t>(index)]), out, capacity);
    };
    if (list == 0) {
        return at(tervol::result_columns, [](std::string_view name) { return name; });
    }
    return at(tervol::property_columns,
              [](const tervol::PropertyColumn& column) { return column.name; });
}

// Slot (0 to 16) of a component name as mncalc reads it (a formula in any
// letter case, C6+ for CxHy), or -1.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_component_index(const char* name) {
    const auto index = tervol::component_index(name);
    return index ? static_cast<std::int32_t>(*index) : -1;
}

// The formula of slot `index` (0 to 16), or with `index` -1 the list of
// valid names for messages.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_component_name(std::int32_t index, char* out,
                                                        std::int32_t capacity) {
    if (index == -1) {
        return copy_text(tervol::valid_component_names(), out, capacity);
    }
    if (index < 0 || index >= tervol::component_count) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(tervol::component_formulas[static_cast<std::size_t>(index)], out, capacity);
}

// Row `row` (0 to 16) of the components in the dialog's order: field 0 its
// formula ("C6+"), 1 its name, 2 the dialog's label. Returns the text's
// length, or no_such_text.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_component_label(std::int32_t row, std::int32_t field,
                                                         char* out, std::int32_t capacity) {
    if (row < 0 || static_cast<std::size_t>(row) >= tervol::component_labels.size() || field < 0 ||
        field > 2) {
        return web::code(web::ExportCode::no_such_text);
    }
    const tervol::ComponentLabel& label = tervol::component_labels[static_cast<std::size_t>(row)];
    return copy_text(field == 0   ? label.formula
                     : field == 1 ? label.name
                                  : label.dialog,
                     out, capacity);
}

// The slot (1 to 17) of row `row` of tervol_component_label, or no_such_text.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_component_label_slot(std::int32_t row) {
    if (row < 0 || static_cast<std::size_t>(row) >= tervol::component_labels.size()) {
        return web::code(web::ExportCode::no_such_text);
    }
    return tervol::component_labels[static_cast<std::size_t>(row)].slot;
}

// The NAME=VALUE pairs of `text`, separated by blanks, commas or
// semicolons, into `figures` (17 floats, 0 for a component not named) and
// the number of pairs into `count`. Returns 0; or, when a pair cannot be
// read, the length of the message written to `out` (or text_too_long).
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_read_component_arguments(const char* text, float* figures,
                                                                  std::int32_t* count, char* out,
                                                                  std::int32_t capacity) {
    const std::vector<std::string_view> pairs = tervol::split_component_arguments(text);
    const tervol::ComponentArguments read = tervol::read_component_arguments(pairs);
    std::memcpy(figures, read.figures.data(), sizeof read.figures);
    *count = static_cast<std::int32_t>(pairs.size());
    return read.error.empty() ? 0 : copy_text(read.error, out, capacity);
}

// Why `value` is no value of the argument called `argument` ("samples",
// "seed", "target", ...; see tervol::argument_from_name), naming it `name`:
// the message's length, 0 when the value is in range, or no_such_text for
// an unknown argument.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_argument_problem(const char* argument, double value,
                                                          const char* name, char* out,
                                                          std::int32_t capacity) {
    const auto known = tervol::argument_from_name(argument);
    if (!known) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(tervol::argument_problem(*known, value, name), out, capacity);
}

// The ready admixture "biogas" (CH4 60, CO2 40 volume percent) into
// `figures` (17 floats).
EMSCRIPTEN_KEEPALIVE void tervol_biogas(float* figures) {
    const tervol::Composition biogas = tervol::biogas();
    std::memcpy(figures, biogas.data(), sizeof biogas);
}

// The blend limit of the gas `base` with `admixture`, each 17 figures in its
// unit with a total within 99 to 101 (each is scaled to 100), for a target
// methane number; `raise` 1 asks for the admixture that reaches the target.
// Writes `numbers` [limit percent, methane number at the limit] and `codes`
// [kind (0 inside, 1 base_below_target, 2 never_below_target,
// 3 base_meets_target, 4 never_meets_target), status at the limit,
// doubtful on the way (0/1), calculations made, no finite result at the
// limit (0/1)]. Returns 0, or
// prepare_blend's error.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_blend_limit(const float* base, std::int32_t base_unit,
                                                     const float* admixture,
                                                     std::int32_t admixture_unit, float target,
                                                     std::int32_t raise, float* numbers,
                                                     std::int32_t* codes) {
    tervol::Composition base_gas{};
    tervol::Composition admixture_gas{};
    const std::int32_t prepared =
        prepare_blend(base, base_unit, admixture, admixture_unit, base_gas, admixture_gas);
    if (prepared != 0) {
        return prepared;
    }
    const tervol::BlendLimit found = web::limit(base_gas, admixture_gas, target, raise != 0);
    numbers[0] = found.limit_percent;
    numbers[1] = shown(found.result, found.methane_number);
    codes[0] = static_cast<std::int32_t>(found.kind);
    codes[1] = found.status;
    codes[2] = found.doubtful_on_the_way ? 1 : 0;
    codes[3] = found.calculations;
    codes[4] = remark_variant(found.result);
    return 0;
}

// `text` quoted for a message, its invisible characters made visible and
// cut after tervol::quoted_characters characters.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_quoted(const char* text, char* out,
                                                std::int32_t capacity) {
    return copy_text(tervol::quoted_for_message(text), out, capacity);
}

// "volume % of the blend": the unit of admixture percents and limits.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_blend_share_unit(char* out, std::int32_t capacity) {
    return copy_text(tervol::blend_share_unit, out, capacity);
}

// "inside", "base_below_target", ... for a kind number of tervol_blend_limit.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_limit_kind_name(std::int32_t kind, char* out,
                                                         std::int32_t capacity) {
    if (kind < 0 || kind > static_cast<std::int32_t>(tervol::LimitKind::never_meets_target)) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(tervol::limit_kind_name(static_cast<tervol::LimitKind>(kind)), out, capacity);
}

// What a limit of kind `kind` says about the gases for `target`
// ("the base gas itself is below 80"; empty inside the range), or with
// `kind` -1 the note on a limit met after doubtful results on the way.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_limit_kind_note(std::int32_t kind, float target, char* out,
                                                         std::int32_t capacity) {
    if (kind == -1) {
        return copy_text(tervol::doubtful_on_the_way_note, out, capacity);
    }
    if (kind < 0 || kind > static_cast<std::int32_t>(tervol::LimitKind::never_meets_target)) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(tervol::limit_kind_note(static_cast<tervol::LimitKind>(kind), target), out,
                     capacity);
}

// The blend at each of `count` admixture percents: status, methane number
// and inert-free methane number per point. Gases as for tervol_blend_limit;
// the same return values.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_sweep(const float* base, std::int32_t base_unit,
                                               const float* admixture, std::int32_t admixture_unit,
                                               const float* percents, std::int32_t count,
                                               std::int32_t* status, float* methane_number,
                                               float* methane_number_inert_free) {
    tervol::Composition base_gas{};
    tervol::Composition admixture_gas{};
    const std::int32_t prepared =
        prepare_blend(base, base_unit, admixture, admixture_unit, base_gas, admixture_gas);
    if (prepared != 0) {
        return prepared;
    }
    const std::vector<float> points(percents, percents + count);
    const std::vector<tervol::Result> results = tervol::sweep(base_gas, admixture_gas, points);
    for (std::size_t i = 0; i < results.size(); ++i) {
        status[i] = results[i].status;
        methane_number[i] = shown(results[i], results[i].methane_number);
        methane_number_inert_free[i] = shown(results[i], results[i].methane_number_inert_free);
    }
    return 0;
}

// Remark `index` (0, 1) of a result with this status code and remark
// variant (see remark_variant) as text; returns its length, or no_such_text
// when the result has no such remark or the buffer is too small.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_status_remark(std::int32_t status, std::int32_t variant,
                                                       std::int32_t index, char* out,
                                                       std::int32_t capacity) {
    const auto remarks = tervol::status_remarks(result_of_variant(status, variant));
    if (index < 0 || static_cast<std::size_t>(index) >= remarks.size()) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(remarks[static_cast<std::size_t>(index)], out, capacity);
}

// The name of unit number `index` ("volume", "mol", "mass"); no_such_text
// past the end.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_unit_name(std::int32_t index, char* out,
                                                   std::int32_t capacity) {
    const auto unit = unit_of(index);
    if (!unit) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(tervol::unit_name(*unit), out, capacity);
}

// The name of an ExportCode ("base_total_unusable"); no_such_text for a
// number that is none.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_export_code_name(std::int32_t number, char* out,
                                                          std::int32_t capacity) {
    const std::string_view name = web::export_code_name(number);
    if (name.empty()) {
        return web::code(web::ExportCode::no_such_text);
    }
    return copy_text(name, out, capacity);
}

// Why 17 figures in `unit` cannot be calculated or blended ("add up to 50,
// not 99 to 101"); an empty text when they can. Returns its length, or
// unknown_unit.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_entry_refusal(const float* figures, std::int32_t unit,
                                                       char* out, std::int32_t capacity) {
    const auto known = unit_of(unit);
    if (!known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    return copy_text(tervol::enter_figures(composition_at(figures), {*known, false}).refusal, out,
                     capacity);
}

// The methane number as the dialog's result field shows it ("80", "78 ?").
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_dialog_display(float methane_number, std::int32_t status,
                                                        char* out, std::int32_t capacity) {
    return copy_text(tervol::dialog_display(methane_number, status), out, capacity);
}

// A figure as typed: 0 and the value in `value`, or figure_unreadable with the reason in
// `reason` (e.g. "is not a number"). A component's figure (`component` not
// 0) must not be negative, as everywhere a composition is read.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_read_figure(const char* text, std::int32_t component,
                                                     float* value, char* reason,
                                                     std::int32_t capacity) {
    const tervol::ReadNumber read =
        component != 0 ? tervol::read_figure(text) : tervol::read_number(text);
    if (read.error != nullptr) {
        copy_text(read.error, reason, capacity);
        return web::code(web::ExportCode::figure_unreadable);
    }
    *value = read.value;
    return 0;
}

// `value` as text: the shortest that reads back to it (decimals < 0), or
// with a fixed number of decimals. Returns its length.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_number_text(float value, std::int32_t decimals, char* out,
                                                     std::int32_t capacity) {
    std::string text;
    if (decimals < 0) {
        tervol::append_shortest(text, value);
    } else {
        tervol::append_fixed(text, value, std::min<std::int32_t>(decimals, 20));
    }
    return copy_text(text, out, capacity);
}

// The sensitivity of one gas (17 figures in `unit`, scaled to 100 first) to
// each component present: half-width `step_percent` of the central
// difference, or the library's own when not above 0. Writes `numbers`
// [methane number of the gas, then per component: percent, methane number
// per percentage point, half-width used] and `codes` [status of the gas,
// then per component: slot (1 to 17), status changes (0/1), defined (0/1)],
// room for 17 components, in the order of tervol::components_by_magnitude.
// Returns the number of components, or unknown_unit.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_sensitivity(const float* figures, std::int32_t unit,
                                                     float step_percent, float* numbers,
                                                     std::int32_t* codes) {
    const auto known = unit_of(unit);
    if (!known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    tervol::SensitivityOptions options;
    options.unit = *known;
    if (step_percent > 0.0f) {
        options.step_percent = step_percent;
    }
    const tervol::Sensitivity found = tervol::sensitivity(composition_at(figures), options);
    *numbers++ = shown(found.result, found.result.methane_number);
    *codes++ = found.result.status;
    for (const tervol::ComponentSensitivity& component : tervol::components_by_magnitude(found)) {
        *numbers++ = component.percent;
        *numbers++ = component.methane_number_per_point;
        *numbers++ = component.step_percent;
        *codes++ = component.slot;
        *codes++ = component.status_changes ? 1 : 0;
        *codes++ = component.defined ? 1 : 0;
    }
    return static_cast<std::int32_t>(found.components.size());
}

// The Monte Carlo spread of the methane number of one gas (17 figures in
// `unit`) whose components have the standard uncertainties `uncertainties`
// (17, percentage points in `unit`): `samples` draws from the generator
// seeded with `seed` (a whole number from 0 to 2^53). Writes `numbers`
// [methane number of the gas, mean, standard deviation, 2.5 % and 97.5 %
// quantiles, status changed %, no valid methane number %], `codes` [status
// of the gas, valid samples] and the valid samples' methane numbers,
// ascending, into `sample_numbers` (room for `samples`). Returns 0,
// unknown_unit, negative_sample_count, or seed_not_whole for a seed that is
// no such whole number.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_uncertainty(const float* figures,
                                                     const float* uncertainties, std::int32_t unit,
                                                     std::int32_t samples, double seed,
                                                     float* numbers, std::int32_t* codes,
                                                     float* sample_numbers) {
    const auto known = unit_of(unit);
    if (!known) {
        return web::code(web::ExportCode::unknown_unit);
    }
    if (samples < 0) {
        return web::code(web::ExportCode::negative_sample_count);
    }
    if (!(seed >= 0.0 && seed <= 0x1.0p53 && std::floor(seed) == seed)) {
        return web::code(web::ExportCode::seed_not_whole);
    }
    tervol::UncertaintyOptions options;
    options.unit = *known;
    options.samples = static_cast<std::size_t>(samples);
    options.seed = static_cast<std::uint64_t>(seed);
    options.progress = [](std::size_t done, std::size_t total) {
        report_uncertainty_progress(static_cast<double>(done), static_cast<double>(total));
    };
    const tervol::Uncertainty found =
        tervol::uncertainty(composition_at(figures), composition_at(uncertainties), options);
    const float out[] = {shown(found.result, found.result.methane_number),
                         found.mean,
                         found.standard_deviation,
                         found.p2_5,
                         found.p97_5,
                         found.status_changed_percent,
                         found.invalid_percent};
    std::memcpy(numbers, out, sizeof out);
    codes[0] = found.result.status;
    codes[1] = static_cast<std::int32_t>(found.valid_samples);
    std::copy(found.methane_numbers.begin(), found.methane_numbers.end(), sample_numbers);
    return 0;
}

// A CSV batch of many gases in `unit` (with `normalize` any positive total
// is scaled to 100; with `properties` the six property columns follow):
// feed it the file's bytes with tervol_batch_push, end with
// tervol_batch_finish, release with tervol_batch_close. Null for an unknown
// unit.
EMSCRIPTEN_KEEPALIVE web::CsvBatch* tervol_batch_open(std::int32_t unit, std::int32_t normalize,
                                                      std::int32_t properties) {
    const auto known = unit_of(unit);
    if (!known) {
        return nullptr;
    }
    return new web::CsvBatch({*known, normalize != 0}, properties != 0);
}

EMSCRIPTEN_KEEPALIVE void tervol_batch_close(web::CsvBatch* batch) {
    delete batch;
}

// The next `length` bytes of the file. Returns 0, or csv_refused when the
// file cannot be used (tervol_batch_error says why).
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_push(web::CsvBatch* batch, const char* bytes,
                                                    std::int32_t length) {
    const bool read = batch->push(std::string_view(bytes, static_cast<std::size_t>(length)));
    return read ? 0 : web::code(web::ExportCode::csv_refused);
}

// The end of the file. Returns 0, or csv_refused.
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_finish(web::CsvBatch* batch) {
    return batch->finish() ? 0 : web::code(web::ExportCode::csv_refused);
}

// The CSV output not yet taken, its size in bytes, and its taking.
EMSCRIPTEN_KEEPALIVE const char* tervol_batch_output(const web::CsvBatch* batch) {
    return batch->output().data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_output_size(const web::CsvBatch* batch) {
    return static_cast<std::int32_t>(batch->output().size());
}
EMSCRIPTEN_KEEPALIVE void tervol_batch_take_output(web::CsvBatch* batch) {
    batch->take_output();
}

// Why the file is refused (UTF-8), the cells of the table, and the rows'
// problems (web::CsvBatch says how they are laid out), with their sizes.
EMSCRIPTEN_KEEPALIVE const char* tervol_batch_error(const web::CsvBatch* batch) {
    return batch->error().data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_error_size(const web::CsvBatch* batch) {
    return static_cast<std::int32_t>(batch->error().size());
}
EMSCRIPTEN_KEEPALIVE const char* tervol_batch_table(const web::CsvBatch* batch) {
    return batch->table().data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_table_size(const web::CsvBatch* batch) {
    return static_cast<std::int32_t>(batch->table().size());
}
EMSCRIPTEN_KEEPALIVE const char* tervol_batch_problems(const web::CsvBatch* batch) {
    return batch->problems().data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t tervol_batch_problems_size(const web::CsvBatch* batch) {
    return static_cast<std::int32_t>(batch->problems().size());
}

// Rows not blank, calculated, rejected and unreadable, into `counts`.
EMSCRIPTEN_KEEPALIVE void tervol_batch_counts(const web::CsvBatch* batch, double* counts) {
    counts[0] = static_cast<double>(batch->rows());
    counts[1] = static_cast<double>(batch->calculated());
    counts[2] = static_cast<double>(batch->rejected());
    counts[3] = static_cast<double>(batch->unreadable());
}

} // extern "C"
