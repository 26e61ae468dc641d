/*
 * Builds the CLI11 parser pieces that several commands share and turns text options into checked
 * values. A command first calls set_up and, if it has a batch form, add_batch_options, and keeps
 * the returned handles. Inside its parse callback it runs app.parse and then finish, which reads
 * option counts and texts and so must come after parsing. number_option and checked_option throw
 * ValidationError, which is a CLI11 ParseError. exit_code_of turns any ParseError, including
 * --help, into an exit code after CLI11 has printed it.
 */
#include "cli/option_setup.hpp"

#include "tervol/analysis/arguments.hpp"
#include "tervol/text/message_text.hpp"
#include "tervol/text/number_text.hpp"

#include <charconv>

#include <string>
#include <vector>

namespace mncalc::cli {

namespace {

// Positional, so every argument that no option takes lands here as one raw NAME=VALUE text.
void add_components(CLI::App& app, GasArguments& gas) {
    app.add_option("components", gas.components, "One gas as NAME=VALUE pairs, e.g. CH4=90 C2H6=10")
        ->type_name("NAME=VALUE");
}

void add_unit_options(CLI::App& app, GasArguments& gas, OptionTexts& texts) {
    app.add_option(
           "--unit", texts.unit,
           "Unit of the figures: volume, mol or mass percent (published validation figures\n"
           "given in mol % reproduce when entered as they are, in volume %; mol converts\n"
           "with molar volumes, as the dialog does, and gives other values)")
        ->check(CLI::IsMember(
            std::vector<std::string>(tervol::unit_names.begin(), tervol::unit_names.end())))
        ->default_str("volume");
    app.add_flag("--normalize", gas.normalize, "Scale any positive total to 100 first");
}

// Exactly one source of gases must be given: --csv with a file name, or at least one component.
// Each failing case throws a ValidationError, which exit_code_of reports as a usage error.
void check_gas_or_batch(const GasArguments& gas, const BatchArguments& batch) {
    if (batch.enabled && batch.csv_input.empty()) {
        throw CLI::ValidationError("--csv needs a file name, or - for standard input");
    }
    if (!batch.enabled && gas.components.empty()) {
        throw CLI::ValidationError("nothing to calculate: give components such as CH4=90 "
                                   "C2H6=10, or --csv IN");
    }
    if (batch.enabled && !gas.components.empty()) {
        throw CLI::ValidationError("give either components or --csv, not both");
    }
}

} // namespace

void set_up(CLI::App& app, const std::string& footer, GasArguments& gas, OptionTexts& texts) {
    app.footer(footer);
    app.get_formatter()->column_width(30);
    add_components(app, gas);
    add_unit_options(app, gas, texts);
}

BatchOptionHandles add_batch_options(CLI::App& app, BatchArguments& batch, OptionTexts& texts,
                                     const std::string& writers) {
    BatchOptionHandles handles;
    handles.csv = app.add_option("--csv", batch.csv_input,
                                 "Many gases: read the CSV file IN ('-': standard input)")
                      ->type_name("IN");
    handles.output =
        app.add_option("-o,--output", batch.output,
                       "With " + writers + ": write to OUT ('-': standard output, the default)")
            ->type_name("OUT");
    handles.format =
        app.add_option("--format", texts.format, "With --csv: csv or jsonl (JSON Lines)")
            ->check(CLI::IsMember({"csv", "jsonl"}))
            ->default_str("csv");
    handles.jobs = app.add_option("--jobs,-j", texts.jobs,
                                  "With " + writers + ": threads that calculate, " +
                                      std::string(tervol::argument_range(tervol::Argument::jobs)) +
                                      " (default 0)")
                       ->type_name("N");
    handles.strict =
        app.add_flag("--strict", batch.strict, "With --csv: stop at the first row that fails");
    handles.quiet = app.add_flag("--quiet,-q", batch.quiet, "No progress bar");
    // --format and --strict mean something only with --csv. -o and --jobs are left free because a
    // command's curve or samples can use them too, and the command adds its own rule for them.
    for (CLI::Option* batch_only : {handles.format, handles.strict}) {
        batch_only->needs(handles.csv);
    }
    return handles;
}

float number_option(const std::string& text, const std::string& option) {
    const tervol::ReadNumber number = tervol::read_number(text);
    // An empty text is refused even when read_number reports no error for it; the message then
    // ends in "is empty".
    if (number.error != nullptr || text.empty()) {
        throw CLI::ValidationError(option + ": " + tervol::quoted_for_message(text) + " " +
                                   (number.error != nullptr ? number.error : "is empty"));
    }
    return number.value;
}

double checked_option(const std::string& text, const std::string& option,
                      tervol::Argument argument) {
    double value = 0.0;
    // Whole-number arguments: '12' gives 12. '1.5' is refused by the digit check, and '12x' or
    // '1e3' are refused because from_chars in fixed format stops before the end.
    if (argument == tervol::Argument::samples || argument == tervol::Argument::seed ||
        argument == tervol::Argument::jobs) {
        // Digits with an optional minus: read as a double, which carries every
        // whole number of the ranges exactly.
        const char* end = text.data() + text.size();
        const auto [stop, fault] =
            std::from_chars(text.data(), end, value, std::chars_format::fixed);
        if (text.empty() || fault != std::errc() || stop != end ||
            text.find_first_not_of("-0123456789") != std::string::npos) {
            throw CLI::ValidationError(option + ": " + tervol::quoted_for_message(text) +
                                       " is not a whole number");
        }
    } else {
        value = number_option(text, option);
    }
    // The library checks the range after the syntax check here, and its message is used as it is.
    const std::string problem = tervol::argument_problem(argument, value, option);
    if (!problem.empty()) {
        throw CLI::ValidationError(problem);
    }
    return value;
}

void finish(GasArguments& gas, BatchArguments& batch, const OptionTexts& texts,
            const BatchOptionHandles& handles) {
    // A command without batch options passes null handles, so batch.enabled stays false and a gas
    // is required.
    batch.enabled = handles.csv != nullptr && handles.csv->count() > 0;
    // --jobs is checked only when given; otherwise batch.jobs keeps its default of 0 and the text
    // "0" is never read.
    if (handles.jobs != nullptr && handles.jobs->count() > 0) {
        batch.jobs =
            static_cast<unsigned>(checked_option(texts.jobs, "--jobs", tervol::Argument::jobs));
    }
    gas.unit = *tervol::unit_from_name(texts.unit);
    batch.format = texts.format == "jsonl" ? BatchFormat::jsonl : BatchFormat::csv;
    check_gas_or_batch(gas, batch);
}

// An empty BatchArguments and null handles make the shared finish require a gas.
void finish(GasArguments& gas, const OptionTexts& texts) {
    BatchArguments no_batch;
    finish(gas, no_batch, texts, BatchOptionHandles{});
}

std::optional<int> exit_code_of(CLI::App& app, const std::function<void()>& parse) {
    try {
        parse();
    } catch (const CLI::ParseError& error) {
        const int cli_code = app.exit(error);
        // app.exit prints the help or the error first. Its code is 0 for --help and nonzero for a
        // usage error, and both are narrowed to the program's own codes.
        return cli_code == 0 ? exit_ok : exit_usage;
    }
    return std::nullopt;
}

} // namespace mncalc::cli
