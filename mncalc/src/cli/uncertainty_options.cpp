/*
 * Defines and checks the options of mncalc uncertainty. Standard uncertainties come from repeated
 * --u pairs, kept as raw text, or from --u-all or --u-relative. These last two exclude each other;
 * they are read as text, turned into floats after parsing, and range-checked against
 * Argument::uncertainty. The shared batch options get two rules here: -o needs --csv, and --json
 * cannot go with it. Every check runs in the parse callback after app.parse and finish, so each
 * failure is a ValidationError reported as a usage error.
 */
#include "cli/uncertainty_options.hpp"

#include "cli/option_setup.hpp"

#include "tervol/analysis/analysis.hpp"

namespace mncalc {

namespace {

constexpr const char* uncertainty_description =
    "mncalc uncertainty: the spread of the methane number that the measuring uncertainty of the "
    "composition causes, by Monte Carlo.";

std::string uncertainty_footer() {
    return "  mncalc uncertainty CH4=90 C2H6=10 --u CH4=0.1 --u C2H6=0.05\n"
           "  mncalc uncertainty CH4=88.7 C2H6=6.7 C3H8=1.5 N2=0.8 CO2=2.3 --u-all 0.05 --json\n"
           "  mncalc uncertainty --csv gases.csv --u-relative 1% --samples 2000 -o spread.csv\n"
           "\n"
           "Standard uncertainties are absolute percentage points in the unit of the figures:\n"
           "--u NAME=VALUE for one component (repeat it), --u-all for every component present,\n"
           "--u-relative for a percentage of each figure; --u overrides the other two for its\n"
           "component. Each sample draws every component present from a normal distribution\n"
           "(drawn again while negative) and is scaled to 100. The same --seed gives the same\n"
           "figures with any --jobs and on every platform. Mean, standard deviation (divisor\n"
           "n - 1) and the 2.5 % and 97.5 % quantiles (linear between order statistics) are over\n"
           "the samples with a valid methane number (status 0 to 3, with or without +10).\n"
           "\n"
           "With --csv every row gets mn, mn_inert_free, status and warning of the gas itself,\n"
           "then mn_mean, mn_std, mn_p2_5 and mn_p97_5; rows are calculated in parallel, each\n"
           "with one job.\n"
           "\n" +
           std::string(cli::analysis_exit_codes);
}

} // namespace

Parsed<UncertaintyOptions> parse_uncertainty(int argc, char** argv) {
    UncertaintyOptions options;
    CLI::App app{uncertainty_description, "mncalc uncertainty"};
    cli::OptionTexts texts;
    std::string all_text;
    std::string relative_text;
    cli::set_up(app, uncertainty_footer(), options.gas, texts);
    app.add_option("--u", options.uncertainties,
                   "Standard uncertainty of one component [percentage points]")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    auto* all = app.add_option("--u-all", all_text,
                               "Standard uncertainty of every component present [percentage "
                               "points]")
                    ->type_name("U");
    auto* relative = app.add_option("--u-relative", relative_text,
                                    "Standard uncertainty as a share of each figure, e.g. 1%")
                         ->type_name("PERCENT");
    all->excludes(relative);
    std::string samples_text;
    std::string seed_text;
    auto* samples =
        app.add_option("--samples", samples_text,
                       "Number of samples, " +
                           std::string(tervol::argument_range(tervol::Argument::samples)) +
                           " (default 10000)")
            ->type_name("N");
    auto* seed = app.add_option("--seed", seed_text,
                                "Seed of the random numbers, " +
                                    std::string(tervol::argument_range(tervol::Argument::seed)) +
                                    " (default 1)")
                     ->type_name("SEED");
    auto* json = app.add_flag("--json", options.json, "One gas: print the result as JSON");
    const cli::BatchOptionHandles batch =
        cli::add_batch_options(app, options.batch, texts, "--csv");
    // With one gas the answer goes to standard output, so -o alone is a usage error.
    batch.output->needs(batch.csv);
    // --json is for one gas only; batch rows take their format from --format.
    json->excludes(batch.csv);
    return cli::parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        cli::finish(options.gas, options.batch, texts, batch);
        // Samples and seed are checked as whole numbers within their ranges; without the options,
        // the defaults 10000 and 1 stay.
        if (samples->count() > 0) {
            options.samples = static_cast<unsigned>(
                cli::checked_option(samples_text, "--samples", tervol::Argument::samples));
        }
        if (seed->count() > 0) {
            options.seed = static_cast<std::uint64_t>(
                cli::checked_option(seed_text, "--seed", tervol::Argument::seed));
        }
        if (all->count() > 0) {
            options.uncertainty_all = cli::number_option(all_text, "--u-all");
        }
        if (relative->count() > 0) {
            // A trailing percent sign is dropped, so '1%' and '1' both give 1. A lone '%' becomes
            // empty, and number_option refuses it.
            std::string number = relative_text;
            if (!number.empty() && number.back() == '%') {
                number.pop_back();
            }
            options.uncertainty_relative = cli::number_option(number, "--u-relative");
        }
        // Both values pass the same range check. Because the two options exclude each other, at
        // most one is set, and the name chosen below is the option actually given.
        for (const auto& given : {options.uncertainty_all, options.uncertainty_relative}) {
            if (given) {
                const std::string problem =
                    tervol::argument_problem(tervol::Argument::uncertainty, *given,
                                             options.uncertainty_all ? "--u-all" : "--u-relative");
                if (!problem.empty()) {
                    throw CLI::ValidationError(problem);
                }
            }
        }
        // At least one source of uncertainties is required. The --u pairs are only collected here;
        // their names and values are read by read_uncertainty_spec.
        if (options.uncertainties.empty() && !options.uncertainty_all &&
            !options.uncertainty_relative) {
            throw CLI::ValidationError("give the standard uncertainties: --u NAME=VALUE, "
                                       "--u-all U or --u-relative PERCENT");
        }
    });
}

} // namespace mncalc
