#include "commands/analysis_commands.hpp"

#include "batch/progress_bar.hpp"
#include "commands/uncertainty_spec.hpp"
#include "component_arguments.hpp"
#include "exit_codes.hpp"
#include "gas_evaluation.hpp"
#include "output/gas_report_text.hpp"
#include "output/json_output.hpp"
#include "platform/file_access.hpp"

#include "tervol/analysis.hpp"
#include "tervol/component_names.hpp"
#include "tervol/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace mncalc {

namespace {

std::string fixed(float value, int decimals) {
    if (std::isnan(value)) {
        return "-";
    }
    std::string text;
    tervol::append_fixed(text, value, decimals);
    return text;
}

std::string shortest(float value) {
    std::string text;
    tervol::append_shortest(text, value);
    return text;
}

std::string unit_text(const EntrySettings& settings) {
    return std::string(tervol::unit_name(settings.unit)) + " %";
}

// Reads the gas; prints why it cannot be used and gives the exit code, or -1.
int read_gas(const Options& options, EntryValues& entries) {
    const ComponentArguments read = read_component_arguments(options.components);
    if (!read.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", read.error.c_str());
        return exit_usage;
    }
    const EntrySettings settings{options.unit, options.normalize};
    const float total = tervol::composition_total(read.entries);
    if (!total_usable(total, settings)) {
        std::fprintf(stderr, "mncalc: %s\n", unusable_total_message(total, settings).c_str());
        return exit_failed_rows;
    }
    entries = read.entries;
    return -1;
}

int finish_output() {
    std::cout.flush();
    if (!std::cout) {
        std::fprintf(stderr, "mncalc: cannot write the output\n");
        return exit_output_failed;
    }
    return exit_ok;
}

// Largest magnitude first; components without a slope last.
std::vector<tervol::ComponentSensitivity> by_magnitude(const tervol::Sensitivity& found) {
    std::vector<tervol::ComponentSensitivity> sorted = found.components;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.defined != b.defined) {
            return a.defined;
        }
        return std::fabs(a.methane_number_per_point) > std::fabs(b.methane_number_per_point);
    });
    return sorted;
}

std::string formula(int slot) {
    return std::string(tervol::component_formulas[static_cast<std::size_t>(slot - 1)]);
}

void write_sensitivity_text(std::ostream& out, const tervol::Sensitivity& found,
                            const EntrySettings& settings) {
    write_report_line(out, "Methane number", fixed(found.result.methane_number, 4));
    write_status_lines(out, "Status", found.result);
    out << '\n';
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %12s %14s %8s  %s\n", "Component",
                  (unit_text(settings)).c_str(), "MN per point", "Step", "Note");
    out << line;
    for (const auto& component : by_magnitude(found)) {
        const std::string note = !component.defined         ? "alone in the gas: no slope"
                                 : component.status_changes ? "status changes"
                                                            : "";
        std::snprintf(line, sizeof line, "%-10s %12s %14s %8s  %s", formula(component.slot).c_str(),
                      shortest(component.percent).c_str(),
                      component.defined ? fixed(component.methane_number_per_point, 4).c_str()
                                        : "-",
                      shortest(component.step_percent).c_str(), note.c_str());
        std::string text = line;
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out << text << '\n';
    }
}

Json sensitivity_json(const tervol::Sensitivity& found, const EntrySettings& settings) {
    Json object;
    object["unit"] = std::string(tervol::unit_name(settings.unit));
    object["mn"] = found.result.methane_number;
    object["status"] = found.result.status;
    Json components = Json::array();
    for (const auto& component : by_magnitude(found)) {
        Json entry;
        entry["component"] = formula(component.slot);
        entry["percent"] = component.percent;
        entry["mn_per_point"] =
            component.defined ? Json(component.methane_number_per_point) : Json(nullptr);
        entry["step_percent"] = component.step_percent;
        entry["status_changes"] = component.status_changes;
        components.push_back(std::move(entry));
    }
    object["components"] = std::move(components);
    return object;
}

Json number_or_null(float value) {
    return std::isnan(value) ? Json(nullptr) : Json(value);
}

Json uncertainty_json(const tervol::Uncertainty& found, const Options& options,
                      const EntryValues& u) {
    Json object;
    object["unit"] = std::string(tervol::unit_name(options.unit));
    object["mn"] = found.result.methane_number;
    object["status"] = found.result.status;
    object["mn_mean"] = number_or_null(found.mean);
    object["mn_std"] = number_or_null(found.standard_deviation);
    object["mn_p2_5"] = number_or_null(found.p2_5);
    object["mn_p97_5"] = number_or_null(found.p97_5);
    object["samples"] = static_cast<std::uint64_t>(found.samples);
    object["valid_samples"] = static_cast<std::uint64_t>(found.valid_samples);
    object["seed"] = options.seed;
    object["status_changed_percent"] = found.status_changed_percent;
    object["invalid_percent"] = found.invalid_percent;
    Json uncertainties = Json::object();
    for (std::size_t s = 0; s < u.size(); ++s) {
        if (u[s] > 0.0f) {
            uncertainties[std::string(tervol::component_formulas[s])] = u[s];
        }
    }
    object["standard_uncertainties"] = std::move(uncertainties);
    return object;
}

void write_uncertainty_text(std::ostream& out, const tervol::Uncertainty& found,
                            const Options& options) {
    write_report_line(out, "Methane number", fixed(found.result.methane_number, 4));
    write_status_lines(out, "Status", found.result);
    write_report_line(out, "Mean", fixed(found.mean, 4));
    write_report_line(out, "Standard deviation", fixed(found.standard_deviation, 4));
    write_report_line(out, "95 % interval",
                      fixed(found.p2_5, 4) + " to " + fixed(found.p97_5, 4) +
                          "  (2.5 % and 97.5 % quantiles)");
    write_report_line(out, "Samples",
                      std::to_string(found.samples) + " (seed " + std::to_string(options.seed) +
                          "), " + std::to_string(found.valid_samples) +
                          " with a valid methane number");
    write_report_line(out, "Status changed",
                      shortest(found.status_changed_percent) + " % of the samples");
    write_report_line(out, "No valid methane number",
                      shortest(found.invalid_percent) + " % of the samples");
}

} // namespace

int run_sensitivity(const Options& options) {
    EntryValues entries{};
    if (const int code = read_gas(options, entries); code >= 0) {
        return code;
    }
    const EntrySettings settings{options.unit, options.normalize};
    tervol::SensitivityOptions sensitivity_options;
    sensitivity_options.unit = options.unit;
    sensitivity_options.step_percent = options.sensitivity_step;
    const tervol::Sensitivity found = tervol::sensitivity(entries, sensitivity_options);
    if (options.json) {
        std::cout << dump(sensitivity_json(found, settings)) << '\n';
    } else {
        write_sensitivity_text(std::cout, found, settings);
    }
    const int written = finish_output();
    return written != exit_ok ? written : found.result.accepted ? exit_ok : exit_failed_rows;
}

int run_uncertainty(const Options& options) {
    EntryValues entries{};
    if (const int code = read_gas(options, entries); code >= 0) {
        return code;
    }
    const UncertaintySpec spec = read_uncertainty_spec(options);
    if (!spec.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", spec.error.c_str());
        return exit_usage;
    }
    const EntryValues u = standard_uncertainties(spec, options, entries);

    // The answer is printed after the bar is gone, so a terminal may show both.
    const bool show_progress = !options.quiet && platform::is_terminal(platform::standard_error);
    ProgressBar progress(show_progress, options.samples, "samples");
    tervol::UncertaintyOptions uncertainty_options;
    uncertainty_options.unit = options.unit;
    uncertainty_options.samples = options.samples;
    uncertainty_options.seed = options.seed;
    uncertainty_options.jobs = options.jobs;
    uncertainty_options.progress = [&progress](std::size_t done, std::size_t) {
        progress.update(done, done);
    };
    const tervol::Uncertainty found = tervol::uncertainty(entries, u, uncertainty_options);
    progress.finish();

    if (options.json) {
        std::cout << dump(uncertainty_json(found, options, u)) << '\n';
    } else {
        write_uncertainty_text(std::cout, found, options);
    }
    const int written = finish_output();
    return written != exit_ok ? written : found.result.accepted ? exit_ok : exit_failed_rows;
}

} // namespace mncalc
