// The calculation command and the result display.
#include "mn/front_report.h"
#include "mn/main_dialog_handlers.h"
#include "mn/resource.h"
#include "mn/unit_conversion.h"

#include "kelvab/fixed_field.h"

#include <cmath>

namespace mn {

// Builds the text as shown. For example, 79.6 gives R = 80 in 6 columns; status 3, or the C>C4
// flag with a status other than 4, appends " ?". Status 4 can never carry the question mark, so
// the test below returns the blank text for every invalid result.
std::string result_text(float methane_number, int32_t calculation_status,
                        int32_t high_hydrocarbon_flag) {
    const bool with_question_mark = calculation_status == with_reservation ||
                                    (high_hydrocarbon_flag == 1 && calculation_status != invalid);
    if (!with_question_mark && calculation_status == invalid) {
        return "";
    }
    // R in single precision, as the dialog always computed it: the sum is
    // rounded before the truncation (0.49999997 + 0.5 gives 1).
    const float shifted = methane_number + 0.5f;
    std::string figure;
    // The 1.0e9 bound keeps the cast to int32_t inside its range. Beyond it, the conversion would
    // be undefined.
    if (std::isfinite(shifted) && std::fabs(shifted) < 1.0e9f) {
        figure = kelvab::integer_field(static_cast<int32_t>(shifted), 6);
    } else {
        figure = std::string(6, '*'); // NaN or far too large: no integer conversion
    }
    return with_question_mark ? figure + " ?" : figure;
}

void MainDialogHandlers::calculate() {
    run_calculation_command();
    redisplay_fields();
    show_result();
}

void MainDialogHandlers::show_result() {
    // A run ended by the Total checks, or by a declined apportioning, leaves the result field
    // untouched. Note that status -1 also ends as stopped.
    if (state_.calculation_status == gas_content_missing || state_.calculation_status == stopped) {
        return;
    }
    controls_.set_text(id::result_field,
                       result_text(state_.methane_number, state_.calculation_status,
                                   state_.high_hydrocarbon_flag));
    enable_result();
}

void MainDialogHandlers::run_calculation_command() {
    const std::string report_path = front_report_path();
    // Reset first, so that a status from the previous run never survives a run that stops early.
    state_.calculation_status = calculated;

    // The checks compare the stored single-precision Total with the
    // single-precision constants: 100.2f is 100.19999694824219.
    if (state_.total <= 0.0f) {
        warning_message(gas_content_missing_text);
        state_.calculation_status = gas_content_missing;
        return;
    }
    if (state_.total > 105.0f || state_.total < 95.0f) {
        warning_message(total_out_of_range_text);
        state_.calculation_status = stopped;
        return;
    }
    // A Total strictly between 99.8f and 100.2f goes on without asking; 101 asks. Only an explicit
    // No stops the run: Yes, or an answer of 0, carries on.
    if (state_.total >= 100.2f || state_.total <= 99.8f) {
        confirm(ConfirmationKind::apportion);
        if (state_.confirmation_answer == id::no) {
            state_.calculation_status = stopped;
            return;
        }
    }

    // Opened only now, so that a run stopped by a check leaves an earlier
    // report as it was.
    FrontReport report(report_path);
    char date[8];
    char time[8];
    // The source fills exactly 8 characters of each array with no terminator. The header line
    // takes them as fixed 8-character arrays.
    services_.date_time(date, time);
    report.write_line();
    report.write_line(report_header_line(date, time));
    report.write_line();
    report.write_line(report_version_line);
    report.write_line();
    report.write_line(report_unit_line(state_.unit_text));

    for (int slot = 1; slot <= component_count; ++slot) {
        float& entry = state_.entry_values[static_cast<std::size_t>(slot - 1)];
        // Apportioned in double, then rounded once to single precision. For example, with a Total
        // of 98, an entry of 49 becomes 49 / 98 * 100 = 50.
        const auto apportioned = static_cast<float>(static_cast<double>(entry) /
                                                    static_cast<double>(state_.total) * 100.0);
        entry = apportioned;
        state_.library_composition[static_cast<std::size_t>(slot - 1)] = apportioned;
        // Components at zero get no line in the report.
        if (apportioned != 0.0f) {
            report.write_line(report_component_line(slot, apportioned));
        }
    }

    // This overwrites the copy made in the loop. It works from entry_values, which now hold the
    // apportioned figures.
    state_.library_composition = convert_to_volume_percent(state_.entry_values, state_.unit_text);
    state_.total = 100.0f;
    services_.methan(state_.library_composition.data(), &state_.status_code, &state_.methane_number,
                     &state_.methane_number_inert_free);

    state_.high_hydrocarbon_flag = 0;
    // A status of 10 or more carries the C>C4 flag. For example, 13 warns, leaves 3 and is treated
    // as with reservation. The flag is cleared on every run.
    if (state_.status_code >= 10) {
        warning_message(high_hydrocarbon_text);
        state_.status_code -= 10;
        state_.high_hydrocarbon_flag = 1;
    }
    switch (state_.status_code) {
    case -1:
        warning_message(wrong_mixture_text);
        state_.calculation_status = stopped;
        break;
    case 3:
        warning_message(delta_mn_text);
        state_.calculation_status = with_reservation;
        break;
    case 4:
        warning_message(mn_invalid_text);
        state_.calculation_status = invalid;
        break;
    default:
        break; // 0, 1, 2 and anything else: no remark the front end reports
    }

    // These closing lines are written for every status, stopped included. The file closes when
    // `report` goes out of scope.
    report.write_line();
    report.write_line(report_inert_free_line(state_.methane_number_inert_free));
    report.write_line();
    report.write_line(report_whole_gas_line(state_.methane_number));
}

} // namespace mn
