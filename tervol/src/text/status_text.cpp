/*
 * Turns a status code, and optionally a Result's flags, into English text for messages: full
 * sentences for reports and one short line for warnings. Code -1 is a rejected entry, 0 to 4 give
 * the base meaning, and 10 to 14 give that same meaning plus too much of the higher hydrocarbons.
 * Any other code gets the unknown text. The Result overloads start from the code's text, then let
 * the no-finite-result flag or nothing_combustible replace the leading remark.
 */
#include "tervol/text/status_text.hpp"

namespace tervol {

namespace {

constexpr std::string_view rejected =
    "input rejected: the sum of the components is not positive or differs from 100 by more "
    "than 1; nothing is calculated";

// Indexed by base status 0 to 4. A status from 10 to 14 uses the entry at status minus 10.
constexpr std::string_view base_meaning[5] = {
    "valid methane number",
    "methane number with inert gases extrapolated: combustible share below 40 %, or more "
    "than 60 % CO2 or N2",
    "a participating mixture group lies outside its measured range; its methane number is "
    "extrapolated",
    "the methane numbers of the participating mixture groups differ by more than 5; the "
    "result stands with reservation",
    "no valid methane number: the apportionment does not reproduce the composition, or too "
    "little combustible or too much CO2",
};

constexpr std::string_view high_hydrocarbons =
    "too much of the higher hydrocarbons: CxHy above 3 %, C5H12 above 3 % or both together "
    "above 5 % of the nitrogen-free gas";

constexpr std::string_view no_finite_meaning =
    "no valid methane number: nothing is left to rate once the oxygen's air nitrogen is taken "
    "out, or the calculation gives no finite methane number";

constexpr std::string_view unknown = "status code not documented by the library";

// Indexed by the base value; the second row carries the hydrocarbon remark.
constexpr std::string_view short_text[2][5] = {
    {"", "inert-gas correction extrapolated", "mixture group outside its measured range",
     "group methane numbers differ by more than 5", "no valid methane number"},
    {"high content of higher hydrocarbons",
     "high content of higher hydrocarbons; inert-gas correction extrapolated",
     "high content of higher hydrocarbons; mixture group outside its measured range",
     "high content of higher hydrocarbons; group methane numbers differ by more than 5",
     "high content of higher hydrocarbons; no valid methane number"},
};

// The flag counts only with status 4 or 14, whose base remark already says there is no valid
// methane number. With any other status it changes nothing.
bool without_finite_result(const Result& result) {
    return result.no_finite_result && (result.status == 4 || result.status == 14);
}

} // namespace

std::vector<std::string_view> status_remarks(int32_t status) {
    if (status == -1) {
        return {rejected};
    }
    const int32_t base = status >= 10 ? status - 10 : status;
    // Status 7 gives base 7 and status -2 gives base -2, and both get the unknown text.
    if (base < 0 || base > 4 || status > 14) {
        return {unknown};
    }
    // Status 13 yields base_meaning[3] followed by the hydrocarbon sentence, so two remarks.
    std::vector<std::string_view> remarks{base_meaning[base]};
    if (status >= 10) {
        remarks.push_back(high_hydrocarbons);
    }
    return remarks;
}

std::string_view short_warning(int32_t status) {
    if (status == -1) {
        return "input rejected: sum not within 99 to 101";
    }
    if (status < 0 || status > 14 || (status > 4 && status < 10)) {
        return unknown;
    }
    // status % 10 picks the column: status 12 takes row 1, column 2. Status 0 takes the empty
    // first entry of row 0.
    return short_text[status >= 10 ? 1 : 0][status % 10];
}

std::vector<std::string_view> status_remarks(const Result& result) {
    // Every return of the code overload holds at least one remark, so front() exists.
    std::vector<std::string_view> remarks = status_remarks(result.status);
    if (without_finite_result(result)) {
        // Only the front is replaced, so codes 10 to 14 keep their hydrocarbon sentence. The
        // no-finite-result check wins over nothing_combustible.
        remarks.front() = no_finite_meaning;
    } else if (nothing_combustible(result)) {
        remarks.front() = no_combustible_remark;
    }
    return remarks;
}

std::string_view short_warning(const Result& result) {
    // Here only nothing_combustible overrides the code; no_finite_result leaves the short warning
    // as the status gives it.
    return nothing_combustible(result) ? no_combustible_remark : short_warning(result.status);
}

} // namespace tervol
