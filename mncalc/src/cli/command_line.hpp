// The command line of mncalc.
#pragma once

#include "gas_evaluation.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mncalc {

enum class BatchFormat { csv, jsonl };

// The first argument names the command; without a name, mncalc calculates.
enum class Command { calculate, blend, sensitivity, uncertainty };

struct Options {
    Command command = Command::calculate;

    // One gas: "NAME=VALUE" arguments.
    std::vector<std::string> components;
    bool json = false;
    std::string listing_path; // empty: no report

    // Many gases.
    bool batch = false;       // --csv given
    std::string csv_input;    // "-": standard input
    std::string output = "-"; // "-": standard output
    BatchFormat format = BatchFormat::csv;
    bool properties = false;
    unsigned jobs = 0; // 0: one per core
    bool strict = false;
    bool quiet = false;

    Unit unit = Unit::volume;
    bool normalize = false;

    // blend
    std::vector<std::string> admixture; // --with: NAME=VALUE pairs, or "biogas"
    float target = 0.0f;                // methane number to keep (or reach, with --raise)
    bool raise = false;
    bool sweep = false;
    float sweep_from = 0.0f, sweep_to = 0.0f, sweep_step = 0.0f; // --sweep FROM:TO:STEP [%]
    float scan_step = 0.25f;                                     // --scan-step [percentage points]

    // sensitivity
    float sensitivity_step = 0.5f; // --step [percentage points]

    // uncertainty
    std::vector<std::string> uncertainties;    // --u NAME=VALUE [percentage points]
    std::optional<float> uncertainty_all;      // --u-all [percentage points]
    std::optional<float> uncertainty_relative; // --u-relative [% of each figure]
    unsigned samples = 10000;                  // --samples
    std::uint64_t seed = 1;
};

struct ParsedCommandLine {
    std::optional<Options> options; // empty: exit with `exit_code`
    int exit_code = 0;
};

// Parses argv. Help and usage errors are printed here; the caller then
// exits with `exit_code` (0 after --help, 2 after a usage error).
ParsedCommandLine parse_command_line(int argc, char** argv);

} // namespace mncalc
