/*
 * Formats the results of the sensitivity and uncertainty analyses either as aligned text lines,
 * through write_report_line, or as one JSON object, through JsonWriter. Both forms begin with the
 * methane number and the status. A gas without a methane number shows "-" in text and null in
 * JSON. Sensitivity rows follow components_by_magnitude in both forms, so the text table and the
 * JSON array list the components in the same order.
 */
#include "output/analysis_report.hpp"

#include "output/gas_report_text.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace mncalc {

namespace {

// NaN prints as "-" instead of digits. For example, the uncertainty mean when no sample was valid
// shows "-".
std::string fixed(float value, int decimals) {
    if (std::isnan(value)) {
        return "-";
    }
    std::string text;
    tervol::append_fixed(text, value, decimals);
    return text;
}

std::string shortest(float value) {
    std::string text;
    tervol::append_shortest(text, value);
    return text;
}

std::string unit_text(const EntrySettings& settings) {
    return std::string(tervol::unit_name(settings.unit)) + " %";
}

// Slots count from 1 and component_formulas from 0, so slot 1 reads index 0.
std::string formula(int slot) {
    return std::string(tervol::component_formulas[static_cast<std::size_t>(slot - 1)]);
}

// The gas's own methane number: "-" (text) or null (JSON) for a gas that has
// none.
std::string methane_number_text(const tervol::Result& result) {
    return tervol::has_methane_number(result) ? fixed(result.methane_number, 4) : "-";
}

void methane_number_json(const tervol::Result& result, JsonWriter& json) {
    if (tervol::has_methane_number(result)) {
        json.number(result.methane_number);
    } else {
        json.null();
    }
}

} // namespace

void write_sensitivity_text(std::ostream& out, const tervol::Sensitivity& found,
                            const EntrySettings& settings) {
    write_report_line(out, "Methane number", methane_number_text(found.result));
    write_status_lines(out, "Status", found.result);
    if (found.components.empty()) {
        return; // a gas without a methane number has no slopes
    }
    out << '\n';
    // Each row is at most 159 characters; snprintf cuts a longer row rather than writing past the
    // buffer.
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %12s %14s %8s  %s\n", "Component",
                  (unit_text(settings)).c_str(), "MN per point", "Step", "Note");
    out << line;
    for (const auto& component : tervol::components_by_magnitude(found)) {
        // Defined slope: "status changes" or nothing. No slope with a positive step: one end of
        // the step had no methane number. No slope and a step of 0: the component is the only one
        // in the gas.
        const std::string note =
            component.defined               ? (component.status_changes ? "status changes" : "")
            : component.step_percent > 0.0f ? "no methane number at one end: no slope"
                                            : "alone in the gas: no slope";
        std::snprintf(line, sizeof line, "%-10s %12s %14s %8s  %s", formula(component.slot).c_str(),
                      shortest(component.percent).c_str(),
                      component.defined ? fixed(component.methane_number_per_point, 4).c_str()
                                        : "-",
                      shortest(component.step_percent).c_str(), note.c_str());
        std::string text = line;
        // An empty note leaves the two separating spaces at the end of the row; they are stripped
        // so that no line ends in blanks.
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out << text << '\n';
    }
}

std::string sensitivity_json(const tervol::Sensitivity& found, const EntrySettings& settings) {
    std::string out;
    JsonWriter json(out);
    json.begin_object();
    json.key("unit");
    json.text(tervol::unit_name(settings.unit));
    json.key("mn");
    methane_number_json(found.result, json);
    json.key("status");
    json.integer(found.result.status);
    json.key("components");
    json.begin_array();
    for (const auto& component : tervol::components_by_magnitude(found)) {
        json.begin_object();
        json.key("component");
        json.text(formula(component.slot));
        json.key("percent");
        json.number(component.percent);
        json.key("mn_per_point");
        // A component without a slope gets null here, where the text table shows "-".
        if (component.defined) {
            json.number(component.methane_number_per_point);
        } else {
            json.null();
        }
        json.key("step_percent");
        json.number(component.step_percent);
        json.key("status_changes");
        json.boolean(component.status_changes);
        json.end_object();
    }
    json.end_array();
    json.end_object();
    return out;
}

std::string uncertainty_json(const tervol::Uncertainty& found, Unit unit, std::uint64_t seed,
                             const EntryValues& u) {
    std::string out;
    JsonWriter json(out);
    json.begin_object();
    json.key("unit");
    json.text(tervol::unit_name(unit));
    json.key("mn");
    methane_number_json(found.result, json);
    json.key("status");
    json.integer(found.result.status);
    // NaN (no valid sample) is written as null.
    json.key("mn_mean");
    json.number(found.mean);
    json.key("mn_std");
    json.number(found.standard_deviation);
    json.key("mn_p2_5");
    json.number(found.p2_5);
    json.key("mn_p97_5");
    json.number(found.p97_5);
    json.key("samples");
    json.unsigned_integer(found.samples);
    json.key("valid_samples");
    json.unsigned_integer(found.valid_samples);
    json.key("seed");
    json.unsigned_integer(seed);
    json.key("status_changed_percent");
    json.number(found.status_changed_percent);
    json.key("invalid_percent");
    json.number(found.invalid_percent);
    json.key("standard_uncertainties");
    json.begin_object();
    // Only components with a positive standard uncertainty appear, keyed by formula. Here the
    // index s is already 0-based, unlike the slot passed to formula().
    for (std::size_t s = 0; s < u.size(); ++s) {
        if (u[s] > 0.0f) {
            json.key(tervol::component_formulas[s]);
            json.number(u[s]);
        }
    }
    json.end_object();
    json.end_object();
    return out;
}

void write_uncertainty_text(std::ostream& out, const tervol::Uncertainty& found,
                            std::uint64_t seed) {
    write_report_line(out, "Methane number", methane_number_text(found.result));
    write_status_lines(out, "Status", found.result);
    // Statistics that are NaN because no sample was valid print "-" through fixed().
    write_report_line(out, "Mean", fixed(found.mean, 4));
    write_report_line(out, "Standard deviation", fixed(found.standard_deviation, 4));
    write_report_line(out, "95 % interval",
                      fixed(found.p2_5, 4) + " to " + fixed(found.p97_5, 4) +
                          "  (2.5 % and 97.5 % quantiles)");
    write_report_line(out, "Samples",
                      std::to_string(found.samples) + " (seed " + std::to_string(seed) + "), " +
                          std::to_string(found.valid_samples) + " with a valid methane number");
    write_report_line(out, "Status changed",
                      shortest(found.status_changed_percent) + " % of the samples");
    write_report_line(out, "No valid methane number",
                      shortest(found.invalid_percent) + " % of the samples");
}

} // namespace mncalc
