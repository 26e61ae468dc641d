// What several commands read from the command line alike: the gas with its
// unit, and the batch form with --csv and where the answer goes.
#pragma once

#include "csv_reader.hpp"
#include "gas_evaluation.hpp"

#include <optional>
#include <string>
#include <vector>

namespace mncalc {

// One gas as NAME=VALUE arguments, in the unit of --unit.
struct GasArguments {
    std::vector<std::string> components;
    Unit unit = Unit::volume;
    bool normalize = false;

    EntrySettings settings() const { return {unit, normalize}; }
};

// Many gases from a CSV input (--csv), and the options of the output and of
// the threads; -o and --jobs also serve a command's curve or samples.
struct BatchArguments {
    bool enabled = false;     // --csv given
    std::string csv_input;    // "-": standard input
    std::string output = "-"; // "-": standard output
    BatchFormat format = BatchFormat::csv;
    unsigned jobs = 0; // 0: one per core
    bool strict = false;
    bool quiet = false;
};

// A command line read for one command: its options, or, after --help or a
// usage error (already printed), the exit code (0 after --help, 2 after a
// usage error).
template <class Options> struct Parsed {
    std::optional<Options> options;
    int exit_code = 0;
};

} // namespace mncalc
