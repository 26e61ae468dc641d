/*
 * Splits the rows into claims of 256 and has run_blocks hand the claims to threads. Each claim
 * calculates its rows one after another. Each row writes only its own output elements, so the
 * threads share no writable data. A row copies its 17 figures, enters them with the settings and
 * calculates. Where there is no methane number, or for properties where the result was not
 * accepted, it writes NaN.
 */
#include "row_calculation.hpp"

#include "tervol/text/result_columns.hpp"

#include <algorithm>
#include <limits>

namespace tervol_python {

namespace {

// Rows a thread takes at a time: large enough that the shared counter costs
// nothing, small enough that the threads finish together although some gases
// take many more iterations than others.
constexpr std::size_t rows_per_claim = 256;

void calculate_row(const float* figures, std::size_t row, const EntrySettings& settings,
                   const RowOutputs& out) {
    tervol::Composition entries;
    // The figures of a row start at row * 17; for example, row 2 reads elements 34 to 50.
    std::copy_n(figures + row * entries.size(), entries.size(), entries.begin());
    const tervol::Result result =
        tervol::calculate(tervol::enter_figures(entries, settings).composition);
    // NaN marks a value the result does not have.
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    out.status[row] = result.status;
    const bool has_mn = tervol::has_methane_number(result);
    out.mn[row] = has_mn ? result.methane_number : none;
    out.mn_inert_free[row] = has_mn ? result.methane_number_inert_free : none;
    // The nothing_combustible flag is written only when the caller asked for it.
    if (out.nothing_combustible != nullptr) {
        out.nothing_combustible[row] = tervol::nothing_combustible(result) ? 1 : 0;
    }
    if (out.properties != nullptr) {
        // A row's six properties start at row * 6 and follow the order of
        // tervol::property_columns.
        float* properties = out.properties + row * tervol::property_columns.size();
        for (const tervol::PropertyColumn& column : tervol::property_columns) {
            *properties++ = result.accepted ? result.properties.*column.member : none;
        }
    }
}

void calculate_range(const float* figures, const std::uint8_t* skip, std::size_t begin,
                     std::size_t end, const EntrySettings& settings, const RowOutputs& out) {
    for (std::size_t row = begin; row < end; ++row) {
        // A null skip calculates every row. A nonzero skip byte leaves that row's outputs as the
        // caller filled them.
        if (skip == nullptr || skip[row] == 0) {
            calculate_row(figures, row, settings, out);
        }
    }
}

} // namespace

void calculate_rows(const float* figures, const std::uint8_t* skip, std::size_t rows,
                    const EntrySettings& settings, unsigned threads, const RowOutputs& out,
                    const tervol::StopCheck& stop_requested) {
    // Rounds up, so a partial last claim is kept. For example, 1000 rows give 4 claims, and
    // std::min caps the last one at rows 768 to 999. Zero rows give zero claims.
    const std::size_t claims = (rows + rows_per_claim - 1) / rows_per_claim;
    // A thread count of 0 is raised to 1.
    tervol::run_blocks(claims,
                       [&](std::size_t claim) {
                           const std::size_t begin = claim * rows_per_claim;
                           calculate_range(figures, skip, begin,
                                           std::min(begin + rows_per_claim, rows), settings, out);
                       },
                       {std::max(threads, 1U), {}, stop_requested});
}

} // namespace tervol_python
