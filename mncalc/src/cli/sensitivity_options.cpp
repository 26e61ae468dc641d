/*
 * Defines the options of mncalc sensitivity on a CLI11 app and returns them parsed. --step is
 * taken as text and converted only after parsing, so the library checks its range and a bad value
 * becomes a usage error naming --step. Without --step, the default of 0.5 in SensitivityOptions
 * stays.
 */
#include "cli/sensitivity_options.hpp"

#include "cli/option_setup.hpp"

namespace mncalc {

namespace {

constexpr const char* sensitivity_description =
    "mncalc sensitivity: how much the methane number of a gas changes per percentage point of "
    "each component present, the others scaled to keep the total at 100.";

// The examples and method notes shown under --help.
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

} // namespace

Parsed<SensitivityOptions> parse_sensitivity(int argc, char** argv) {
    SensitivityOptions options;
    CLI::App app{sensitivity_description, "mncalc sensitivity"};
    cli::OptionTexts texts;
    std::string step_text;
    cli::set_up(app, sensitivity_footer(), options.gas, texts);
    app.add_flag("--json", options.json, "Print the result as JSON");
    auto* step =
        app.add_option("--step", step_text,
                       "Half-width of the difference, " +
                           std::string(tervol::argument_range(tervol::Argument::sensitivity_step)) +
                           " (default 0.5)")
            ->type_name("STEP");
    // The lambda captures by reference and fills options; parsed_or_exit copies them only after
    // the lambda returns without a ParseError.
    return cli::parsed_or_exit(app, options, [&] {
        app.parse(argc, argv);
        // This command has no batch form, so finish must find components on the command line.
        cli::finish(options.gas, texts);
        if (step->count() > 0) {
            options.step = static_cast<float>(
                cli::checked_option(step_text, "--step", tervol::Argument::sensitivity_step));
        }
    });
}

} // namespace mncalc
