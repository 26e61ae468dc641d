/*
 * Builds the command line of plain mncalc (one gas from NAME=VALUE arguments, or many with --csv)
 * and fills CalculateOptions. The shared gas and batch options come from cli::set_up and
 * cli::add_batch_options; this file adds --version, --json, --listing and --properties and ties
 * each of them to a mode. Checks that CLI11's rules cannot express run after parsing, inside the
 * callback given to cli::parsed_or_exit.
 */
#include "cli/calculate_options.hpp"

#include "cli/option_setup.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/version.hpp"

#include <string>

namespace mncalc {

namespace {

constexpr const char* description =
    "mncalc: methane number and gas properties of fuel gases, one gas from the command line or "
    "many from a CSV file.";

// "mncalc 2.0.1": the program is released with the library it is built on.
std::string version_line() {
    return "mncalc " + std::to_string(tervol::version_major) + "." +
           std::to_string(tervol::version_minor) + "." + std::to_string(tervol::version_patch);
}

std::string footer() {
    // The component list is taken from the library, so the help lists the names that the library
    // accepts.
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

} // namespace

Parsed<CalculateOptions> parse_calculate(int argc, char** argv) {
    CalculateOptions options;
    CLI::App app{description, "mncalc"};
    cli::OptionTexts texts;
    cli::set_up(app, footer(), options.gas, texts);
    app.set_version_flag("--version", version_line(), "Print the version and exit");
    auto* json = app.add_flag("--json", options.json, "One gas: print the full result as JSON");
    auto* report_option = app.add_option("--listing", options.report_path,
                                         "One gas: write the library's complete report to FILE")
                              ->type_name("FILE");
    const cli::BatchOptionHandles batch =
        cli::add_batch_options(app, options.batch, texts, "--csv");
    auto* properties = app.add_flag("--properties", options.properties,
                                    "With --csv: append the six gas properties");
    // The output, jobs and quiet options and --properties each need --csv; CLI11 reports any of
    // them without it as a usage error.
    for (CLI::Option* batch_only : {batch.output, batch.jobs, batch.quiet, properties}) {
        batch_only->needs(batch.csv);
    }
    // --json and --listing describe a single gas, so neither can be combined with --csv.
    json->excludes(batch.csv);
    report_option->excludes(batch.csv);

    return cli::parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        cli::finish(options.gas, options.batch, texts, batch);
        // An empty file name passes CLI11 but would leave report_path empty, which means no
        // report, so it is refused instead of being quietly ignored.
        if (report_option->count() > 0 && options.report_path.empty()) {
            throw CLI::ValidationError("--listing needs a file name");
        }
    });
}

} // namespace mncalc
