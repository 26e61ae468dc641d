#include "output/blend_text.hpp"

#include "output/gas_report_text.hpp"

#include "tervol/text/number_text.hpp"
#include "tervol/text/status_text.hpp"

namespace mncalc {

namespace {

void line(std::ostream& out, std::string_view label, std::string_view value) {
    write_report_line(out, label, value);
}

constexpr std::string_view doubtful_note = "a status of 2 or more on the way to the limit";

std::string kind_text(const tervol::BlendLimit& limit, float target) {
    std::string text(tervol::limit_kind_name(limit.kind));
    std::string target_text;
    tervol::append_shortest(target_text, target);
    switch (limit.kind) {
    case tervol::LimitKind::inside:
        break;
    case tervol::LimitKind::base_below_target:
        text += ": the base gas itself is below " + target_text;
        break;
    case tervol::LimitKind::never_below_target:
        text += ": even the admixture alone keeps " + target_text;
        break;
    case tervol::LimitKind::base_meets_target:
        text += ": the base gas already reaches " + target_text;
        break;
    case tervol::LimitKind::never_meets_target:
        text += ": even the admixture alone stays below " + target_text;
        break;
    }
    return text;
}

} // namespace

std::string blend_limit_warning(const tervol::BlendLimit& limit) {
    std::string warning(tervol::short_warning(limit.status));
    if (limit.doubtful_on_the_way && limit.status < 2) {
        if (!warning.empty()) {
            warning += "; ";
        }
        warning += doubtful_note;
    }
    return warning;
}

void write_blend_limit(std::ostream& out, const tervol::BlendLimit& limit, float target) {
    std::string percent;
    tervol::append_fixed(percent, limit.limit_percent, 3);
    line(out, "Admixture limit", percent + " % of the blend");
    line(out, "Limit kind", kind_text(limit, target));
    std::string methane_number;
    tervol::append_fixed(methane_number, limit.methane_number, 4);
    line(out, "Methane number at limit", limit.result.accepted ? methane_number : "-");
    write_status_lines(out, "Status at limit", limit.status);
    if (limit.doubtful_on_the_way) {
        line(out, "Note", doubtful_note);
    }
    line(out, "Calculations", std::to_string(limit.calculations));
}

} // namespace mncalc
