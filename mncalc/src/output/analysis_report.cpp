#include "output/analysis_report.hpp"

#include "output/gas_report_text.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

std::string formula(int slot) {
    return std::string(tervol::component_formulas[static_cast<std::size_t>(slot - 1)]);
}

Json number_or_null(float value) {
    return std::isnan(value) ? Json(nullptr) : Json(value);
}

} // namespace

void write_sensitivity_text(std::ostream& out, const tervol::Sensitivity& found,
                            const EntrySettings& settings) {
    write_report_line(out, "Methane number", fixed(found.result.methane_number, 4));
    write_status_lines(out, "Status", found.result);
    out << '\n';
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %12s %14s %8s  %s\n", "Component",
                  (unit_text(settings)).c_str(), "MN per point", "Step", "Note");
    out << line;
    for (const auto& component : tervol::components_by_magnitude(found)) {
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
    for (const auto& component : tervol::components_by_magnitude(found)) {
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

Json uncertainty_json(const tervol::Uncertainty& found, Unit unit, std::uint64_t seed,
                      const EntryValues& u) {
    Json object;
    object["unit"] = std::string(tervol::unit_name(unit));
    object["mn"] = found.result.methane_number;
    object["status"] = found.result.status;
    object["mn_mean"] = number_or_null(found.mean);
    object["mn_std"] = number_or_null(found.standard_deviation);
    object["mn_p2_5"] = number_or_null(found.p2_5);
    object["mn_p97_5"] = number_or_null(found.p97_5);
    object["samples"] = static_cast<std::uint64_t>(found.samples);
    object["valid_samples"] = static_cast<std::uint64_t>(found.valid_samples);
    object["seed"] = seed;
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
                            std::uint64_t seed) {
    write_report_line(out, "Methane number", fixed(found.result.methane_number, 4));
    write_status_lines(out, "Status", found.result);
    write_report_line(out, "Mean", fixed(found.mean, 4));
    write_report_line(out, "Standard deviation", fixed(found.standard_deviation, 4));
    write_report_line(out, "95 % interval",
                      fixed(found.p2_5, 4) + " to " + fixed(found.p97_5, 4) +
                          "  (2.5 % and 97.5 % quantiles)");
    write_report_line(out, "Samples",
                      std::to_string(found.samples) + " (seed " + std::to_string(seed) + "), " +
                          std::to_string(found.valid_samples) + " with a valid methane number");
    write_report_line(out, "Status changed",
                      shortest(found.status_changed_percent) + " % of the samples");
    write_report_line(out, "No valid methane number",
                      shortest(found.invalid_percent) + " % of the samples");
}

} // namespace mncalc
