#include "cli/command_line.hpp"

#include "exit_codes.hpp"
#include "tervol/component_names.hpp"
#include "tervol/number_text.hpp"

#include <CLI/CLI.hpp>

#include <functional>
#include <string_view>

namespace mncalc {

namespace {

constexpr unsigned max_jobs = 1024;

constexpr const char* description =
    "mncalc: methane number and gas properties of fuel gases, one gas from the command line or "
    "many from a CSV file.";

std::string footer() {
    return "Components (any order; missing ones are 0):\n  " + tervol::valid_component_names() +
           "\n"
           "\n"
           "One gas:\n"
           "  mncalc CH4=90 C2H6=10\n"
           "  mncalc --unit mass --normalize CH4=50 N2=50\n"
           "  mncalc --json CH4=88 C2H6=7 C3H8=2 N2=2 CO2=1\n"
           "  mncalc --listing tervol.lst CH4=90 C2H6=10\n"
           "\n"
           "Many gases (the header names the components; other columns are passed through):\n"
           "  mncalc --csv gases.csv -o results.csv\n"
           "  mncalc --csv - --properties --jobs 2 < gases.csv > results.csv\n"
           "  mncalc --csv gases.csv --format jsonl -o results.jsonl\n"
           "\n"
           "Each row gets the columns mn, mn_inert_free, status and warning (empty for status 0);\n"
           "with --properties also heating_value_kj_per_kg, air_requirement_kg_per_kg,\n"
           "density_kg_per_m3, real_gas_factor, gas_constant_j_per_kg_k and isentropic_exponent.\n"
           "Numbers are written with the fewest digits that read back to the same\n"
           "single-precision value. A row that cannot be read keeps its place: status is\n"
           "\"error\", warning says why, and a message with its line number goes to standard\n"
           "error. A row whose sum the library rejects (status -1) has empty result cells and\n"
           "also counts as failed. JSON Lines objects hold the same fields, the input columns as\n"
           "strings, empty cells as null. Blank lines are kept as they are in CSV output.\n"
           "A row longer than 1 MiB (a quote left open) ends the run after the rows before it.\n"
           "Lines may end in LF, CR LF or CR alone. Figures must not be negative.\n"
           "A progress bar shows on standard error when it is a terminal and the run takes\n"
           "more than a second.\n"
           "\n"
           "Totals: without --normalize the figures must add up to 99 to 101 (otherwise status\n"
           "-1); --normalize scales any positive total to 100 first, like the dialog's\n"
           "apportioning. Mole and mass percent are converted to volume percent like the dialog\n"
           "does; use --normalize to get the dialog's figures exactly.\n"
           "\n"
           "Commands (each with its own --help):\n"
           "  mncalc blend CH4=90 C2H6=10 --with H2=100 --target 70    admixture limit, or a "
           "curve\n"
           "  mncalc sensitivity CH4=90 C2H6=10                       change per percentage point\n"
           "  mncalc uncertainty CH4=90 C2H6=10 --u-all 0.05          Monte Carlo spread\n"
           "\n"
           "Exit codes: 0 all rows (or the gas) calculated, 1 some rows failed (unreadable or\n"
           "rejected) or an output or report could not be opened or written (an input/output\n"
           "failure), 2 usage error.";
}

// The options that mean the same in every command: the unit and the
// figures' total, and the batch form with --csv.
struct SharedOptions {
    CLI::Option* csv = nullptr;
    CLI::Option* output = nullptr;
    CLI::Option* format = nullptr;
    CLI::Option* jobs = nullptr;
    CLI::Option* strict = nullptr;
    CLI::Option* quiet = nullptr;
};

struct OptionTexts {
    std::string unit = "volume";
    std::string format = "csv";
};

constexpr const char* analysis_exit_codes =
    "Exit codes: 0 done, 1 some gases failed or the output could not be opened or written\n"
    "(an input/output failure), 2 usage error.";

void add_components(CLI::App& app, Options& options) {
    app.add_option("components", options.components,
                   "One gas as NAME=VALUE pairs, e.g. CH4=90 C2H6=10")
        ->type_name("NAME=VALUE");
}

void add_unit_options(CLI::App& app, Options& options, OptionTexts& texts) {
    app.add_option("--unit", texts.unit, "Unit of the figures: volume, mol or mass percent")
        ->check(CLI::IsMember({"volume", "mol", "mass"}))
        ->default_str("volume");
    app.add_flag("--normalize", options.normalize, "Scale any positive total to 100 first");
}

// `writers`: the options that write to -o, e.g. "--csv".
SharedOptions add_batch_options(CLI::App& app, Options& options, OptionTexts& texts,
                                const std::string& writers) {
    SharedOptions shared;
    shared.csv = app.add_option("--csv", options.csv_input,
                                "Many gases: read the CSV file IN ('-': standard input)")
                     ->type_name("IN");
    shared.output =
        app.add_option("-o,--output", options.output,
                       "With " + writers + ": write to OUT ('-': standard output, the default)")
            ->type_name("OUT");
    shared.format =
        app.add_option("--format", texts.format, "With --csv: csv or jsonl (JSON Lines)")
            ->check(CLI::IsMember({"csv", "jsonl"}))
            ->default_str("csv");
    shared.jobs =
        app.add_option("--jobs,-j", options.jobs,
                       "With " + writers + ": threads that calculate (default: one per core)")
            ->check(CLI::Range(1u, max_jobs))
            ->type_name("N");
    shared.strict =
        app.add_flag("--strict", options.strict, "With --csv: stop at the first row that fails");
    shared.quiet = app.add_flag("--quiet,-q", options.quiet, "No progress bar");
    for (CLI::Option* batch_only : {shared.format, shared.strict}) {
        batch_only->needs(shared.csv);
    }
    return shared;
}

// The footer, the layout of the help, the gas and its unit: what every
// command has.
void set_up(CLI::App& app, const std::string& footer, Options& options, OptionTexts& texts) {
    app.footer(footer);
    app.get_formatter()->column_width(30);
    add_components(app, options);
    add_unit_options(app, options, texts);
}

// A percentage or a methane number given as an option's text.
float number_option(const std::string& text, const std::string& option) {
    const tervol::ReadNumber number = tervol::read_number(text);
    if (number.error != nullptr || text.empty()) {
        throw CLI::ValidationError(option + ": '" + text + "' " +
                                   (number.error != nullptr ? number.error : "is empty"));
    }
    return number.value;
}

// Checks that hold for every command once the line is parsed.
void check_gas_or_batch(const Options& options) {
    if (options.batch && options.csv_input.empty()) {
        throw CLI::ValidationError("--csv needs a file name, or - for standard input");
    }
    if (!options.batch && options.components.empty()) {
        throw CLI::ValidationError("nothing to calculate: give components such as CH4=90 "
                                   "C2H6=10, or --csv IN");
    }
    if (options.batch && !options.components.empty()) {
        throw CLI::ValidationError("give either components or --csv, not both");
    }
}

// `shared` without options (a command without batch form) reads as no --csv.
void finish(Options& options, const OptionTexts& texts, const SharedOptions& shared) {
    options.batch = shared.csv != nullptr && shared.csv->count() > 0;
    options.unit = *tervol::unit_from_name(texts.unit);
    options.format = texts.format == "jsonl" ? BatchFormat::jsonl : BatchFormat::csv;
    check_gas_or_batch(options);
}

// Runs `parse`; after --help or a usage error the options stay empty and
// the exit code says which.
ParsedCommandLine parsed_or_exit(CLI::App& app, const Options& options,
                                 const std::function<void()>& parse) {
    try {
        parse();
    } catch (const CLI::ParseError& error) {
        const int cli_code = app.exit(error);
        return {std::nullopt, cli_code == 0 ? exit_ok : exit_usage};
    }
    return {options, exit_ok};
}

constexpr const char* blend_description =
    "mncalc blend: how much of an admixture a gas takes before its methane number falls below "
    "a target (or, with --raise, how much it needs to reach it); or, with --sweep, the "
    "methane number along the blend.";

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
           "never_meets_target.\n"
           "\n"
           "--sweep FROM:TO:STEP writes the CSV columns admixture_percent, mn, mn_inert_free,\n"
           "status and warning. With --csv every row keeps its columns and gets limit_percent,\n"
           "mn_at_limit, limit_kind, status and warning (the status at the limit, or \"error\").\n"
           "\n" +
           std::string(analysis_exit_codes);
}

ParsedCommandLine parse_blend(int argc, char** argv) {
    Options options;
    options.command = Command::blend;
    CLI::App app{blend_description, "mncalc blend"};
    OptionTexts texts;
    std::string target_text;
    std::string sweep_text;
    std::string scan_step_text;
    set_up(app, blend_footer(), options, texts);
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
    auto* scan_step = app.add_option("--scan-step", scan_step_text,
                                     "Distance of the scan points of the limit [percentage "
                                     "points] (default 0.25)")
                          ->type_name("STEP");
    const SharedOptions shared = add_batch_options(app, options, texts, "--csv or --sweep");
    sweep->excludes(target)->excludes(raise)->excludes(scan_step)->excludes(shared.csv);

    return parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        finish(options, texts, shared);
        if (sweep->count() == 0 && !options.batch &&
            (shared.output->count() > 0 || shared.jobs->count() > 0)) {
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
            options.sweep_from = number_option(sweep_text.substr(0, first), "--sweep FROM");
            options.sweep_to =
                number_option(sweep_text.substr(first + 1, second - first - 1), "--sweep TO");
            options.sweep_step = number_option(sweep_text.substr(second + 1), "--sweep STEP");
            if (!(options.sweep_from >= 0.0f && options.sweep_to <= 100.0f &&
                  options.sweep_from <= options.sweep_to && options.sweep_step > 0.0f)) {
                throw CLI::ValidationError("--sweep: FROM:TO:STEP needs 0 <= FROM <= TO <= 100 "
                                           "and STEP above 0");
            }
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
        options.target = number_option(target_text, "--target");
        if (scan_step->count() > 0) {
            options.scan_step = number_option(scan_step_text, "--scan-step");
            if (!(options.scan_step >= 0.001f && options.scan_step <= 100.0f)) {
                throw CLI::ValidationError("--scan-step: give 0.001 to 100 percentage points");
            }
        }
    });
}

ParsedCommandLine parse_calculate(int argc, char** argv) {
    Options options;
    CLI::App app{description, "mncalc"};
    OptionTexts texts;
    set_up(app, footer(), options, texts);
    auto* json = app.add_flag("--json", options.json, "One gas: print the full result as JSON");
    auto* listing = app.add_option("--listing", options.listing_path,
                                   "One gas: write the library's complete report to FILE")
                        ->type_name("FILE");
    const SharedOptions shared = add_batch_options(app, options, texts, "--csv");
    auto* properties = app.add_flag("--properties", options.properties,
                                    "With --csv: append the six gas properties");
    for (CLI::Option* batch_only : {shared.output, shared.jobs, shared.quiet, properties}) {
        batch_only->needs(shared.csv);
    }
    json->excludes(shared.csv);
    listing->excludes(shared.csv);

    return parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        finish(options, texts, shared);
        if (listing->count() > 0 && options.listing_path.empty()) {
            throw CLI::ValidationError("--listing needs a file name");
        }
    });
}

constexpr const char* sensitivity_description =
    "mncalc sensitivity: how much the methane number of a gas changes per percentage point of "
    "each component present, the others scaled to keep the total at 100.";

std::string sensitivity_footer() {
    return "  mncalc sensitivity CH4=90 C2H6=10\n"
           "  mncalc sensitivity --json CH4=88.7 C2H6=6.7 C3H8=1.5 N2=0.8 CO2=2.3\n"
           "\n"
           "Central differences over +-0.5 percentage points (--step), or half the component's\n"
           "share when it is below 1 %: the methane number follows the composition in small\n"
           "steps a few tenths of a point apart (the optimisation ends after a whole number of\n"
           "iterations), and this width measures the trend rather than one step. The table is\n"
           "in the unit of the figures, largest magnitude first; \"status changes\" marks a\n"
           "component whose step changes the status, so that the slope spans two regimes.\n"
           "\n"
           "Exit codes: 0 done, 1 the gas was rejected or the output could not be written, 2\n"
           "usage error.";
}

ParsedCommandLine parse_sensitivity(int argc, char** argv) {
    Options options;
    options.command = Command::sensitivity;
    CLI::App app{sensitivity_description, "mncalc sensitivity"};
    OptionTexts texts;
    std::string step_text;
    set_up(app, sensitivity_footer(), options, texts);
    app.add_flag("--json", options.json, "Print the result as JSON");
    auto* step = app.add_option("--step", step_text,
                                "Half-width of the difference [percentage points] (default 0.5)")
                     ->type_name("STEP");
    return parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        finish(options, texts, SharedOptions{});
        if (step->count() > 0) {
            options.sensitivity_step = number_option(step_text, "--step");
            if (!(options.sensitivity_step > 0.0f && options.sensitivity_step <= 50.0f)) {
                throw CLI::ValidationError("--step: give a half-width above 0 and at most 50 "
                                           "percentage points");
            }
        }
    });
}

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
           std::string(analysis_exit_codes);
}

ParsedCommandLine parse_uncertainty(int argc, char** argv) {
    Options options;
    options.command = Command::uncertainty;
    CLI::App app{uncertainty_description, "mncalc uncertainty"};
    OptionTexts texts;
    std::string all_text;
    std::string relative_text;
    set_up(app, uncertainty_footer(), options, texts);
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
    app.add_option("--samples", options.samples,
                   "Number of samples, up to 10 million (default 10000)")
        ->check(CLI::Range(1u, 10000000u))
        ->type_name("N");
    app.add_option("--seed", options.seed, "Seed of the random numbers (default 1)")
        ->type_name("SEED");
    auto* json = app.add_flag("--json", options.json, "One gas: print the result as JSON");
    const SharedOptions shared = add_batch_options(app, options, texts, "--csv");
    shared.output->needs(shared.csv);
    json->excludes(shared.csv);
    return parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        finish(options, texts, shared);
        if (all->count() > 0) {
            options.uncertainty_all = number_option(all_text, "--u-all");
        }
        if (relative->count() > 0) {
            std::string number = relative_text;
            if (!number.empty() && number.back() == '%') {
                number.pop_back();
            }
            options.uncertainty_relative = number_option(number, "--u-relative");
        }
        for (const auto& given : {options.uncertainty_all, options.uncertainty_relative}) {
            if (given && !(*given >= 0.0f)) {
                throw CLI::ValidationError("uncertainties cannot be negative");
            }
        }
        if (options.uncertainties.empty() && !options.uncertainty_all &&
            !options.uncertainty_relative) {
            throw CLI::ValidationError("give the standard uncertainties: --u NAME=VALUE, "
                                       "--u-all U or --u-relative PERCENT");
        }
    });
}

} // namespace

ParsedCommandLine parse_command_line(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view command = argv[1];
        if (command == "blend") {
            return parse_blend(argc - 1, argv + 1);
        }
        if (command == "sensitivity") {
            return parse_sensitivity(argc - 1, argv + 1);
        }
        if (command == "uncertainty") {
            return parse_uncertainty(argc - 1, argv + 1);
        }
    }
    return parse_calculate(argc, argv);
}

} // namespace mncalc
