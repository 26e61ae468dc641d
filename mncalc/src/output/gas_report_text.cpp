/*
 * Writes the plain-text answer for one gas as label and value lines, with the values in one column
 * padded to 27 characters. Status lines put the code and the first remark beside the label and
 * indent later remarks under it. write_gas_report writes the methane numbers, the status, the
 * entered total with a note on how it was treated, and then the gas properties, but only for an
 * accepted result. write_report_line and the public write_status_lines are also used by the
 * analysis and blend reports.
 */
#include "output/gas_report_text.hpp"

#include "tervol/text/methane_number_display.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_fields.hpp"
#include "tervol/text/status_text.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace mncalc {

namespace {

constexpr int label_width = 27;

void line(std::ostream& out, std::string_view label, std::string_view value) {
    write_report_line(out, label, value);
}

std::string fixed4(float value) {
    std::string text;
    tervol::append_fixed(text, value, 4);
    return text;
}

std::string with_unit(float value, std::string_view unit) {
    std::string text;
    tervol::append_shortest(text, value);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

} // namespace

void write_report_line(std::ostream& out, std::string_view label, std::string_view value) {
    // The padding is 27 minus the label's length: "Status" (6 characters) gets 21 spaces, and an
    // empty label gets 27.
    out << label << std::string(label_width - label.size(), ' ') << value << '\n';
}

namespace {

void write_status_lines(std::ostream& out, std::string_view label, int32_t status,
                        const std::vector<std::string_view>& remarks) {
    // For status 4 this gives "4: ". Continuation lines get the same number of spaces (3), so
    // their remarks line up under the first one.
    const std::string code = std::to_string(status).append(": ");
    // With no remarks, nothing is written, not even the code.
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        std::string text = i == 0 ? code : std::string(code.size(), ' ');
        text.append(remarks[i]);
        write_report_line(out, i == 0 ? label : "", text);
    }
}

} // namespace

void write_status_lines(std::ostream& out, std::string_view label, int32_t status) {
    write_status_lines(out, label, status, tervol::status_remarks(status));
}

void write_status_lines(std::ostream& out, std::string_view label, const tervol::Result& result) {
    write_status_lines(out, label, result.status, tervol::status_remarks(result));
}

void write_gas_report(std::ostream& out, const EntrySettings& settings,
                      const Evaluation& evaluation) {
    const tervol::Result& result = evaluation.result;
    if (tervol::has_methane_number(result)) {
        // An empty dialog display is shown as "-". The four-decimal value follows in parentheses,
        // for example "- (72.1234)".
        const std::string display = tervol::dialog_display(result.methane_number, result.status);
        std::string shown = display.empty() ? std::string(1, '-') : display;
        shown.append("  (").append(fixed4(result.methane_number)).append(")");
        line(out, "Methane number", shown);
        line(out, "Inert-free methane number", fixed4(result.methane_number_inert_free));
    } else {
        line(out, "Methane number", "-");
        line(out, "Inert-free methane number", "-");
    }

    write_status_lines(out, "Status", result);

    std::string total = with_unit(evaluation.entry_total, "");
    total += settings.unit == Unit::volume ? " volume %"
             : settings.unit == Unit::mol  ? " mol %"
                                           : " mass %";
    // An infinite total means the entered figures overflowed float. It is tested first because
    // such a result is also not accepted.
    if (!result.accepted && std::isinf(evaluation.entry_total)) {
        total += " (too large for single precision)";
    } else if (!result.accepted) {
        // With --normalize, only a total of 0 or below is rejected; without it, the total must lie
        // between 99 and 101.
        total += settings.normalize ? " (must be above 0 to be scaled to 100)"
                                    : " (must be 99 to 101; --normalize scales any positive total)";
    } else {
        if (settings.normalize) {
            total += ", scaled to 100";
        }
        if (settings.unit != Unit::volume) {
            total += settings.normalize ? " and converted to volume %" : ", converted to volume %";
        }
    }
    line(out, "Total entered", total);

    // A rejected gas ends after the total; it has no properties to show.
    if (!result.accepted) {
        return;
    }
    // The gas properties of the CSV output's columns, as the table of result
    // fields labels them.
    for (std::size_t i = 0; i < tervol::property_columns.size(); ++i) {
        // Each entry carries the label, unit and conditions, plus a pointer to the float member of
        // result.properties that it names.
        const tervol::PropertyField& property = tervol::property_fields[i];
        std::string unit(property.field.unit);
        if (!property.field.conditions.empty()) {
            unit.append(" ").append(property.field.conditions);
        }
        line(out, property.field.label, with_unit(result.properties.*property.member, unit));
    }
}

} // namespace mncalc
