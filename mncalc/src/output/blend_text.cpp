/*
 * Turns a blend admixture limit into report lines and a short warning. write_blend_limit writes
 * the limit percentage, the kind of limit with its optional note, the methane number at the limit
 * ("-" when the result has none), the status lines, the doubtful-on-the-way note and the number of
 * calculations. Every line goes through write_report_line, so it aligns with the gas report.
 */
#include "output/blend_text.hpp"

#include "output/gas_report_text.hpp"

#include "tervol/text/number_text.hpp"
#include "tervol/text/status_text.hpp"

namespace mncalc {

namespace {

void line(std::ostream& out, std::string_view label, std::string_view value) {
    write_report_line(out, label, value);
}

std::string kind_text(const tervol::BlendLimit& limit, float target) {
    std::string text(tervol::limit_kind_name(limit.kind));
    // The note may depend on the target. It is appended after a colon only when it is not empty.
    const std::string note = tervol::limit_kind_note(limit.kind, target);
    if (!note.empty()) {
        text += ": " + note;
    }
    return text;
}

} // namespace

std::string blend_limit_warning(const tervol::BlendLimit& limit) {
    std::string warning(tervol::short_warning(limit.result));
    // The warning carries the doubtful-on-the-way note only when the status at the limit is below
    // 2, whereas write_blend_limit prints the note whatever the status. "; " joins it to any short
    // warning already present.
    if (limit.doubtful_on_the_way && limit.status < 2) {
        if (!warning.empty()) {
            warning += "; ";
        }
        warning += tervol::doubtful_on_the_way_note;
    }
    return warning;
}

void write_blend_limit(std::ostream& out, const tervol::BlendLimit& limit, float target) {
    std::string percent;
    tervol::append_fixed(percent, limit.limit_percent, 3);
    line(out, "Admixture limit", percent + " " + std::string(tervol::blend_share_unit));
    line(out, "Limit kind", kind_text(limit, target));
    std::string methane_number;
    // Formatted in every case, but replaced by "-" below when the result has no methane number.
    tervol::append_fixed(methane_number, limit.methane_number, 4);
    line(out, "Methane number at limit",
         tervol::has_methane_number(limit.result) ? methane_number : "-");
    write_status_lines(out, "Status at limit", limit.result);
    if (limit.doubtful_on_the_way) {
        line(out, "Note", tervol::doubtful_on_the_way_note);
    }
    line(out, "Calculations", std::to_string(limit.calculations));
}

} // namespace mncalc
