// The pieces of the parsers that the commands share: the options of the gas,
// its unit and the batch form, the layout of the help, and the checks that
// hold for every command.
#pragma once

#include "cli/shared_options.hpp"
#include "exit_codes.hpp"

#include "tervol/analysis/arguments.hpp"

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace mncalc::cli {

// The batch options as the parser knows them, for the rules between options
// that each command adds.
struct BatchOptionHandles {
    CLI::Option* csv = nullptr;
    CLI::Option* output = nullptr;
    CLI::Option* format = nullptr;
    CLI::Option* jobs = nullptr;
    CLI::Option* strict = nullptr;
    CLI::Option* quiet = nullptr;
};

// Options read as text first and turned into their values once parsed.
struct OptionTexts {
    std::string unit = "volume";
    std::string format = "csv";
    std::string jobs = "0";
};

inline constexpr const char* analysis_exit_codes =
    "Exit codes: 0 done, 1 some gases failed or the output could not be opened or written\n"
    "(an input/output failure), 2 usage error.";

// The footer, the layout of the help, the gas and its unit: what every
// command has.
void set_up(CLI::App& app, const std::string& footer, GasArguments& gas, OptionTexts& texts);

// `writers`: the options that write to -o, e.g. "--csv".
BatchOptionHandles add_batch_options(CLI::App& app, BatchArguments& batch, OptionTexts& texts,
                                     const std::string& writers);

// A percentage or a methane number given as an option's text.
float number_option(const std::string& text, const std::string& option);

// An option's text as a value within `argument`'s range; a usage error
// names the option.
double checked_option(const std::string& text, const std::string& option,
                      tervol::Argument argument);

// Turns the texts into values and checks that there is either a gas or
// --csv.
void finish(GasArguments& gas, BatchArguments& batch, const OptionTexts& texts,
            const BatchOptionHandles& handles);

// The same for a command without batch form: there must be a gas.
void finish(GasArguments& gas, const OptionTexts& texts);

// Runs `parse`; after --help or a usage error gives the exit code, else
// nothing.
std::optional<int> exit_code_of(CLI::App& app, const std::function<void()>& parse);

// Runs `parse`, which fills `options`; after --help or a usage error the
// options stay empty and the exit code says which.
template <class Options>
Parsed<Options> parsed_or_exit(CLI::App& app, const Options& options,
                               const std::function<void()>& parse) {
    if (const std::optional<int> code = exit_code_of(app, parse)) {
        return {std::nullopt, *code};
    }
    return {options, exit_ok};
}

} // namespace mncalc::cli
