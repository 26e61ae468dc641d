/*
 * Builds the extra per-row analysis of batch mode for the blend command. make_row_analysis reads
 * the admixture once. On success it wraps the admixture and the options in a BlendLimitRows, whose
 * analyse then runs for each row. For any other command the result is left empty, with neither an
 * analysis nor an error. Each analysed row gives five cells: limit, methane number, kind name,
 * status and warning.
 */
#include "row_analyses.hpp"

#include "admixture.hpp"
#include "blend_text.hpp"

#include "tervol/blend.hpp"
#include "tervol/result_columns.hpp"
#include "tervol/status_text.hpp"

namespace mncalc {

namespace {

class BlendLimitRows : public RowAnalysis {
  public:
    // Only the scan step is taken into limit_options_; its other fields keep their default values.
    BlendLimitRows(const tervol::Composition& admixture, const Options& options)
        : admixture_(admixture), target_(options.target), raise_(options.raise) {
        limit_options_.scan_step_percent = options.scan_step;
    }

    // The three cells that analyse pushes before status must match blend_limit_columns one for
    // one, because the JSON writer pairs cells with these names by index.
    std::vector<std::string> column_names() const override {
        std::vector<std::string> names(tervol::blend_limit_columns.begin(),
                                       tervol::blend_limit_columns.end());
        names.emplace_back(tervol::result_columns[2]); // status
        names.emplace_back(tervol::result_columns[3]); // warning
        return names;
    }

    bool analyse(const EntryValues& entries, const EntrySettings& settings,
                 std::vector<Cell>& cells, std::string& failure) const override {
        const auto base = volume_composition(entries, settings);
        // An empty base means the row's total cannot be used as a volume composition; the message
        // is built from the raw entry total and not from any converted value.
        if (!base) {
            failure = unusable_total_message(tervol::composition_total(entries), settings);
            return false;
        }
        // raise_ picks raise_limit over blend_limit; both take the same arguments and give the
        // same BlendLimit shape, so the cells below do not depend on the choice.
        const tervol::BlendLimit limit =
            raise_ ? tervol::raise_limit(*base, admixture_, target_, limit_options_)
                   : tervol::blend_limit(*base, admixture_, target_, limit_options_);
        cells.clear();
        // The limit is written with three fixed decimals in CSV, while the methane number gets the
        // shortest text that reads back to the same float.
        cells.push_back(Cell::of(limit.limit_percent, 3));
        cells.push_back(Cell::of(limit.methane_number));
        cells.push_back(Cell::of_text(std::string(tervol::limit_kind_name(limit.kind))));
        cells.push_back(Cell::of_integer(limit.status));
        cells.push_back(Cell::of_text(blend_limit_warning(limit)));
        return true;
    }

  private:
    tervol::Composition admixture_;
    float target_;
    bool raise_;
    tervol::BlendLimitOptions limit_options_;
};

} // namespace

RowAnalysisOrError make_row_analysis(const Options& options) {
    RowAnalysisOrError made;
    if (options.command == Command::blend) {
        const AdmixtureOrError admixture = read_admixture(options);
        if (!admixture.error.empty()) {
            made.error = admixture.error;
            return made;
        }
        made.analysis = std::make_unique<BlendLimitRows>(admixture.composition, options);
    }
    return made;
}

} // namespace mncalc
