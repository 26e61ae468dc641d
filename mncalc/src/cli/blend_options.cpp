/*
 * Builds the mncalc blend command line with CLI11 and turns it into BlendOptions. The shared gas
 * and batch options come from cli::set_up and cli::add_batch_options; blend's own values are read
 * as text and checked after parsing, inside the callback given to cli::parsed_or_exit. There are
 * two modes: --sweep fills the three sweep fields and returns early; otherwise --target is
 * required and --scan-step may replace its default. --sweep excludes --target, --raise,
 * --scan-step and --csv, so the two modes cannot be mixed.
 */
#include "cli/blend_options.hpp"

#include "cli/option_setup.hpp"

namespace mncalc {

namespace {

constexpr const char* blend_description =
    "mncalc blend: how much of an admixture a gas takes before its methane number falls below "
    "a target (or, with --raise, how much it needs to reach it); or, with --sweep, the "
    "methane number along the blend.";

// The help text ends with the exit codes shared by the analysis commands.
std::string blend_footer() {
    return "The base gas is given like one gas of plain mncalc (or one per row with --csv), the\n"
           "admixture with --with in the same unit: NAME=VALUE pairs, or 'biogas' for CH4 60 /\n"
           "CO2 40. Both are converted to volume percent and scaled to 100; an admixture of a %\n"
           "gives the blend (100 - a)/100 * base + a/100 * admixture. --with takes every\n"
           "NAME=VALUE after it: give the base gas first.\n"
           "\n"
           "  mncalc blend CH4=90 C2H6=10 --with H2=100 --target 70\n"
           "  mncalc blend CH4=90 C2H6=10 --with H2=100 --sweep 0:30:0.5 -o curve.csv\n"
           "  mncalc blend CH4=84 C2H6=10 C3H8=4.5 C4H10=1.5 --with CH4=100 --target 75 --raise\n"
           "  mncalc blend --csv gases.csv --with biogas --target 80 -o limits.csv\n"
           "\n"
           "The limit: the blend is calculated from 0 % upward in steps of --scan-step (0.25)\n"
           "and, inside the first step whose end misses the target, bisected to 0.001\n"
           "percentage points. It is printed with three decimals and is itself calculated: the\n"
           "blend there meets the target, as does every scan point below it; 0.001 more does\n"
           "not. A dip of the curve narrower than the scan step can be missed. A methane\n"
           "number meets the target when it is valid (status 0 to 3, with or without +10) and\n"
           "at least the target. Kinds: inside; base_below_target (limit 0); never_below_target\n"
           "(100 % admixture still meets it; limit 100); with --raise base_meets_target and\n"
           "never_meets_target. The limit, --sweep's percents and the CSV columns\n"
           "limit_percent and admixture_percent are volume % of the blend, whatever --unit:\n"
           "blends are mixed by volume.\n"
           "\n"
           "--sweep FROM:TO:STEP writes the CSV columns admixture_percent, mn, mn_inert_free,\n"
           "status and warning. With --csv every row keeps its columns and gets limit_percent,\n"
           "mn_at_limit, limit_kind, status and warning (the status at the limit, or \"error\").\n"
           "\n" +
           std::string(cli::analysis_exit_codes);
}

} // namespace

Parsed<BlendOptions> parse_blend(int argc, char** argv) {
    BlendOptions options;
    CLI::App app{blend_description, "mncalc blend"};
    cli::OptionTexts texts;
    // These options are kept as text so they can be checked after parsing, with messages that name
    // the option.
    std::string target_text;
    std::string sweep_text;
    std::string scan_step_text;
    cli::set_up(app, blend_footer(), options.gas, texts);
    // expected(1, -1) lets --with take every value after it, which is why the footer asks for the
    // base gas first.
    app.add_option("--with", options.admixture,
                   "The admixture: NAME=VALUE pairs in the unit of the base, or biogas")
        ->type_name("NAME=VALUE")
        ->expected(1, -1)
        ->required();
    auto* target = app.add_option("--target", target_text,
                                  "Methane number the blend must keep (or reach, with --raise)")
                       ->type_name("MN");
    auto* raise = app.add_flag("--raise", options.raise,
                               "The smallest admixture that raises the gas to the target");
    auto* sweep = app.add_option("--sweep", sweep_text,
                                 "The curve instead: methane number from FROM to TO % in STEPs")
                      ->type_name("FROM:TO:STEP");
    auto* scan_step =
        app.add_option("--scan-step", scan_step_text,
                       "Distance of the scan points of the limit, " +
                           std::string(tervol::argument_range(tervol::Argument::scan_step)) +
                           " (default 0.25)")
            ->type_name("STEP");
    const cli::BatchOptionHandles batch =
        cli::add_batch_options(app, options.batch, texts, "--csv or --sweep");
    // Each exclusion makes CLI11 refuse --sweep combined with that option as a usage error.
    sweep->excludes(target)->excludes(raise)->excludes(scan_step)->excludes(batch.csv);

    return cli::parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        // options.batch.enabled is read only after cli::finish has run.
        cli::finish(options.gas, options.batch, texts, batch);
        // -o or --jobs without a batch mode (neither --sweep nor --csv) is refused.
        if (sweep->count() == 0 && !options.batch.enabled &&
            (batch.output->count() > 0 || batch.jobs->count() > 0)) {
            throw CLI::ValidationError("-o and --jobs go with --csv or --sweep");
        }
        if (sweep->count() > 0) {
            options.sweep = true;
            const std::size_t first = sweep_text.find(':');
            const std::size_t second =
                first == std::string::npos ? first : sweep_text.find(':', first + 1);
            if (second == std::string::npos) {
                throw CLI::ValidationError("--sweep: '" + sweep_text +
                                           "' is not FROM:TO:STEP, e.g. 0:30:0.5");
            }
            options.sweep_from = cli::number_option(sweep_text.substr(0, first), "--sweep FROM");
            options.sweep_to =
                cli::number_option(sweep_text.substr(first + 1, second - first - 1), "--sweep TO");
            options.sweep_step = cli::number_option(sweep_text.substr(second + 1), "--sweep STEP");
            // The condition is negated as a whole, so a NaN in any field also fails it.
            if (!(options.sweep_from >= 0.0f && options.sweep_to <= 100.0f &&
                  options.sweep_from <= options.sweep_to && options.sweep_step > 0.0f)) {
                throw CLI::ValidationError("--sweep: FROM:TO:STEP needs 0 <= FROM <= TO <= 100 "
                                           "and STEP above 0");
            }
            // For 0:30:0.5 this gives 60 points, far below the limit of one million.
            if ((options.sweep_to - options.sweep_from) / options.sweep_step > 1.0e6f) {
                throw CLI::ValidationError("--sweep: more than a million points; take a larger "
                                           "STEP");
            }
            return;
        }
        if (target->count() == 0) {
            throw CLI::ValidationError("--target MN is required (or --sweep FROM:TO:STEP for "
                                       "the curve)");
        }
        // The target is checked against the library's range for Argument::target.
        options.target = static_cast<float>(
            cli::checked_option(target_text, "--target", tervol::Argument::target));
        // Without --scan-step, the default of 0.25 stays.
        if (scan_step->count() > 0) {
            options.scan_step = static_cast<float>(
                cli::checked_option(scan_step_text, "--scan-step", tervol::Argument::scan_step));
        }
    });
}

} // namespace mncalc
