/*
 * Provides the per-row analyses that `blend --csv` and `uncertainty --csv` plug into the row
 * writer. Each RowAnalysis gives its column names, the index of its status column, and an
 * `analyse` method. For each row, `analyse` turns that row's figures into cells in column order,
 * or reports why the row was rejected. The factories read the admixture or the uncertainty options
 * once for the whole batch, so every row reuses the result. A usage error comes back in `error`
 * with no analysis.
 */
#include "commands/row_analyses.hpp"

#include "commands/admixture.hpp"
#include "commands/uncertainty_spec.hpp"
#include "output/blend_text.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/analysis/blend.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace mncalc {

namespace {

// For each row, finds how much of the admixture that row's gas can take, or with --raise the
// `raise_limit` form of the same search. The admixture, the target and the scan step are fixed for
// the whole batch.
class BlendLimitRows : public RowAnalysis {
  public:
    BlendLimitRows(const tervol::Composition& admixture, const BlendOptions& options)
        : admixture_(admixture), target_(options.target), raise_(options.raise) {
        limit_options_.scan_step_percent = options.scan_step;
    }

    std::vector<std::string> column_names() const override {
        std::vector<std::string> names(tervol::blend_limit_columns.begin(),
                                       tervol::blend_limit_columns.end());
        // Status and warning are taken from the plain result columns so that their names match
        // across commands.
        names.emplace_back(tervol::result_columns[2]); // status
        names.emplace_back(tervol::result_columns[3]); // warning
        return names;
    }

    // Status comes right after the limit columns, the same position at which `analyse` pushes it.
    std::size_t status_column() const override { return tervol::blend_limit_columns.size(); }

    bool analyse(const EntryValues& entries, const EntrySettings& settings,
                 std::vector<Cell>& cells, std::string& failure) const override {
        // A row whose total cannot be used fails with the same message the single-gas command
        // prints.
        const auto base = volume_composition(entries, settings);
        if (!base) {
            failure = unusable_total_message(tervol::composition_total(entries), settings);
            return false;
        }
        const tervol::BlendLimit limit =
            raise_ ? tervol::raise_limit(*base, admixture_, target_, limit_options_)
                   : tervol::blend_limit(*base, admixture_, target_, limit_options_);
        // The cells follow `column_names` order: the limit, the methane number (empty when the
        // result has none), the kind of limit, then status and warning.
        cells.clear();
        cells.push_back(Cell::of(limit.limit_percent, 3));
        cells.push_back(tervol::has_methane_number(limit.result) ? Cell::of(limit.methane_number)
                                                                 : Cell{});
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

// The gas's own result, then the spread of its Monte Carlo samples.
class UncertaintyRows : public RowAnalysis {
  public:
    UncertaintyRows(UncertaintySpec spec, const UncertaintyOptions& options)
        : spec_(std::move(spec)), samples_(options.samples), seed_(options.seed) {}

    std::vector<std::string> column_names() const override {
        std::vector<std::string> names(tervol::result_columns.begin(),
                                       tervol::result_columns.end());
        names.insert(names.end(), tervol::uncertainty_columns.begin(),
                     tervol::uncertainty_columns.end());
        return names;
    }

    // Index 2 is the status in result_columns, which come first in these columns.
    std::size_t status_column() const override { return 2; }

    bool analyse(const EntryValues& entries, const EntrySettings& settings,
                 std::vector<Cell>& cells, std::string& failure) const override {
        // The total is checked before sampling, so a rejected row never spends time on Monte Carlo
        // samples.
        const float total = tervol::composition_total(entries);
        if (!total_usable(total, settings)) {
            failure = unusable_total_message(total, settings);
            return false;
        }
        tervol::UncertaintyOptions uncertainty_options;
        uncertainty_options.unit = settings.unit;
        uncertainty_options.samples = samples_;
        uncertainty_options.seed = seed_;
        uncertainty_options.jobs = 1; // the rows run in parallel
        // The uncertainty of each component is worked out per row, because --u-relative and the
        // rule for absent components depend on that row's figures.
        const tervol::Uncertainty found = tervol::uncertainty(
            entries, standard_uncertainties(spec_, entries), uncertainty_options);
        // A NaN statistic becomes an empty cell rather than the text of a NaN.
        auto number = [](float value) { return std::isnan(value) ? Cell{} : Cell::of(value); };
        const tervol::Result& result = found.result;
        cells.clear();
        const bool has_mn = tervol::has_methane_number(result);
        // The first four cells repeat the plain result columns, and the four spread statistics
        // follow in uncertainty_columns order.
        cells.push_back(has_mn ? Cell::of(result.methane_number) : Cell{});
        cells.push_back(has_mn ? Cell::of(result.methane_number_inert_free) : Cell{});
        cells.push_back(Cell::of_integer(result.status));
        cells.push_back(Cell::of_text(std::string(tervol::short_warning(result))));
        cells.push_back(number(found.mean));
        cells.push_back(number(found.standard_deviation));
        cells.push_back(number(found.p2_5));
        cells.push_back(number(found.p97_5));
        return true;
    }

  private:
    UncertaintySpec spec_;
    unsigned samples_;
    std::uint64_t seed_;
};

} // namespace

RowAnalysisOrError make_blend_rows(const BlendOptions& options) {
    RowAnalysisOrError made;
    // The admixture is read once here, with the gas settings from the command line, rather than
    // once per row.
    const AdmixtureOrError admixture = read_admixture(options.admixture, options.gas.settings());
    if (!admixture.error.empty()) {
        made.error = admixture.error;
        return made;
    }
    made.analysis = std::make_unique<BlendLimitRows>(admixture.composition, options);
    return made;
}

RowAnalysisOrError make_uncertainty_rows(const UncertaintyOptions& options) {
    RowAnalysisOrError made;
    // An unknown name or a refused value in --u ends the batch before any row is read.
    UncertaintySpec spec = read_uncertainty_spec(options);
    if (!spec.error.empty()) {
        made.error = spec.error;
        return made;
    }
    made.analysis = std::make_unique<UncertaintyRows>(std::move(spec), options);
    return made;
}

} // namespace mncalc
