// Native reference for the bit-identity test of the WebAssembly module:
// generates gases from a seed, calculates them with the native library
// exactly as the module does, and writes one JSON line per gas with the
// module's JSON text of the result, every other value as its 32-bit pattern
// and the texts the page shows.
//
//   web_native_reference COUNT SEED > reference.jsonl
#include "gas_record.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/csv/json_writer.hpp"
#include "tervol/text/methane_number_display.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using tervol::Composition;

// Uniform values from the engine's integers: the same on every platform
// (the standard's distributions are not specified exactly).
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    int index(int count) { return static_cast<int>(uniform() * count); }

  private:
    std::mt19937_64 engine_;
};

using tervol::slot::CO, tervol::slot::C2H4, tervol::slot::C3H6, tervol::slot::H2,
    tervol::slot::C3H8, tervol::slot::C2H6, tervol::slot::C4H10, tervol::slot::CH4,
    tervol::slot::CxHy, tervol::slot::C5H12, tervol::slot::N2, tervol::slot::CO2, tervol::slot::O2,
    tervol::slot::H2O;

// Shares of a few gas families, before scaling to their total.
std::array<double, 17> family_shares(Draw& draw) {
    std::array<double, 17> share{};
    switch (draw.index(5)) {
    case 0: // natural gas
        share[CH4] = draw.between(75, 99);
        share[C2H6] = draw.between(0, 10);
        share[C3H8] = draw.between(0, 5);
        share[C4H10] = draw.between(0, 2);
        share[C5H12] = draw.between(0, 0.5);
        share[CxHy] = draw.between(0, 0.3);
        share[N2] = draw.between(0, 5);
        share[CO2] = draw.between(0, 4);
        break;
    case 1: // hydrogen, carbon monoxide, biogas
        share[H2] = draw.between(0, 60);
        share[CO] = draw.between(0, 30);
        share[CH4] = draw.between(10, 90);
        share[CO2] = draw.between(0, 40);
        break;
    case 2: // rich in heavier hydrocarbons
        share[CH4] = draw.between(20, 80);
        share[C3H8] = draw.between(0, 30);
        share[C4H10] = draw.between(0, 20);
        share[C5H12] = draw.between(0, 6);
        share[CxHy] = draw.between(0, 6);
        share[C2H4] = draw.between(0, 5);
        share[C3H6] = draw.between(0, 5);
        break;
    case 3: // much inert gas
        share[CH4] = draw.between(5, 60);
        share[N2] = draw.between(0, 70);
        share[CO2] = draw.between(0, 70);
        share[O2] = draw.between(0, 5);
        share[H2O] = draw.between(0, 3);
        break;
    default: // any one to six components
        for (int k = 1 + draw.index(6); k > 0; --k) {
            share[static_cast<std::size_t>(draw.index(17))] += draw.between(0, 100);
        }
        break;
    }
    return share;
}

Composition generate_figures(Draw& draw) {
    const std::array<double, 17> share = family_shares(draw);
    double sum = 0.0;
    for (double s : share) {
        sum += s;
    }
    // Mostly 100; some within the accepted band, some outside it.
    const double pick = draw.uniform();
    const double total = pick < 0.8    ? 100.0
                         : pick < 0.95 ? draw.between(99, 101)
                                       : draw.between(80, 120);
    Composition figures{};
    for (std::size_t s = 0; s < figures.size(); ++s) {
        figures[s] = sum > 0.0 ? static_cast<float>(share[s] / sum * total) : 0.0f;
    }
    return figures;
}

std::uint32_t bits(float value) {
    std::uint32_t b = 0;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"'; // the texts hold no quotes or backslashes
}

template <class Values, class Convert>
std::string json_array(const Values& values, Convert convert) {
    std::string text = "[";
    for (const auto& value : values) {
        if (text.size() > 1) {
            text += ',';
        }
        text += convert(value);
    }
    return text + "]";
}

std::string bits_json(const std::vector<float>& values) {
    return json_array(values, [](float v) { return std::to_string(bits(v)); });
}

// The bit patterns of `values`, then (as "shortest" and "fixed4") their
// shortest texts and their texts with four decimals.
std::string number_texts_json(const std::vector<float>& values) {
    std::string json = bits_json(values);
    json += ",\"shortest\":" + json_array(values, [](float v) {
                std::string text;
                tervol::append_shortest(text, v);
                return quoted(text);
            });
    json += ",\"fixed4\":" + json_array(values, [](float v) {
                std::string text;
                tervol::append_fixed(text, v, 4);
                return quoted(text);
            });
    return json;
}

// A methane number as the page receives it: NaN where the result has none.
float shown(const tervol::Result& result, float methane_number) {
    return tervol::has_methane_number(result) ? methane_number
                                              : std::numeric_limits<float>::quiet_NaN();
}

// [status, methane number, then per component: slot, percent, slope,
// half-width, status changes, defined], the floats as bit patterns.
std::string sensitivity_json(const Composition& figures, tervol::Unit unit) {
    tervol::SensitivityOptions options;
    options.unit = unit;
    const tervol::Sensitivity found = tervol::sensitivity(figures, options);
    std::vector<std::string> items = {
        std::to_string(found.result.status),
        std::to_string(bits(shown(found.result, found.result.methane_number)))};
    for (const tervol::ComponentSensitivity& c : tervol::components_by_magnitude(found)) {
        items.insert(items.end(),
                     {std::to_string(c.slot), std::to_string(bits(c.percent)),
                      std::to_string(bits(c.methane_number_per_point)),
                      std::to_string(bits(c.step_percent)),
                      std::to_string(c.status_changes ? 1 : 0), std::to_string(c.defined ? 1 : 0)});
    }
    return json_array(items, [](const std::string& item) { return item; });
}

// A seeded uncertainty of gas `i`: 0.1 percentage points for every
// component, or for every other such gas 2 % of each figure; 200 samples.
std::string uncertainty_json(const Composition& figures, tervol::Unit unit, int i) {
    Composition u{};
    for (std::size_t s = 0; s < u.size(); ++s) {
        u[s] = i % 200 == 0 ? 0.1f : figures[s] * 0.02f;
    }
    tervol::UncertaintyOptions options;
    options.unit = unit;
    options.samples = 200;
    options.seed = static_cast<std::uint64_t>(i) + 1u;
    const tervol::Uncertainty found = tervol::uncertainty(figures, u, options);
    const std::vector<float> numbers = {shown(found.result, found.result.methane_number),
                                        found.mean,
                                        found.standard_deviation,
                                        found.p2_5,
                                        found.p97_5,
                                        found.status_changed_percent,
                                        found.invalid_percent};
    return ",\"uncertainty\":{\"u\":" + bits_json(std::vector<float>(u.begin(), u.end())) +
           ",\"seed\":" + std::to_string(options.seed) + ",\"numbers\":" + bits_json(numbers) +
           ",\"codes\":[" + std::to_string(found.result.status) + "," +
           std::to_string(found.valid_samples) +
           "],\"samples\":" + bits_json(found.methane_numbers) + "}";
}

// A decimal text as people type it, with 0 to 8 decimals, sometimes with an
// exponent.
std::string typed_text(Draw& draw) {
    char text[64];
    const double value = draw.between(-5, 120);
    if (draw.uniform() < 0.2) {
        std::snprintf(text, sizeof text, "%.*e", draw.index(9), value);
    } else {
        std::snprintf(text, sizeof text, "%.*f", draw.index(9), value);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 4000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    Draw draw(seed);
    for (int i = 0; i < count; ++i) {
        const Composition figures = generate_figures(draw);
        const int unit = draw.uniform() < 0.6 ? 0 : 1 + draw.index(2);
        const web::GasOutcome outcome = web::evaluate(figures, static_cast<tervol::Unit>(unit));
        const tervol::Result& r = outcome.result;

        // Shortest texts of the values the page prints, and four decimals.
        std::vector<float> printed = {outcome.entry_total,
                                      r.methane_number,
                                      r.methane_number_inert_free,
                                      r.lambda1_methane_number,
                                      r.spread,
                                      r.properties.heating_value,
                                      r.properties.air_requirement,
                                      r.properties.density,
                                      r.properties.real_gas_factor,
                                      r.properties.gas_constant,
                                      r.properties.isentropic_exponent};
        printed.insert(printed.end(), outcome.composition.begin(), outcome.composition.end());
        std::vector<std::string> typed;
        std::vector<std::uint32_t> read;
        for (int k = 0; k < 3; ++k) {
            typed.push_back(typed_text(draw));
            read.push_back(bits(tervol::read_number(typed.back()).value));
        }

        std::string line = "{\"unit\":" + std::to_string(unit);
        line +=
            ",\"figures\":" + json_array(figures, [](float v) { return std::to_string(bits(v)); });
        // The whole result as the module's JSON text, and the figures that
        // the module's calculation of many gases gives: status, the methane
        // numbers and the six property columns, as bits.
        line += ",\"result\":";
        tervol::append_json_string(line, web::result_json(outcome));
        // The page receives no methane number (NaN) where the gas has none.
        const bool has_mn = tervol::has_methane_number(r);
        std::vector<std::int64_t> many = {r.status, bits(shown(r, r.methane_number)),
                                          bits(shown(r, r.methane_number_inert_free))};
        for (const tervol::PropertyColumn& column : tervol::property_columns) {
            many.push_back(bits(r.properties.*column.member));
        }
        line += ",\"many\":" + json_array(many, [](std::int64_t v) { return std::to_string(v); });
        line += ",\"display\":" +
                quoted(has_mn ? tervol::dialog_display(r.methane_number, r.status) : "");
        line += ",\"printed\":" + number_texts_json(printed);
        line += ",\"typed\":" + json_array(typed, quoted);
        // Every 25th gas when usable: a hydrogen limit, the biogas that raises it
        // to 90, and the hydrogen blend from 0 to 50 %.
        const auto base = web::blend_gas(figures, static_cast<tervol::Unit>(unit));
        if (base && i % 25 == 0) {
            Composition hydrogen{};
            hydrogen[H2] = 100.0f;
            const Composition biogas = *web::blend_gas(tervol::biogas(), tervol::Unit::volume);
            const auto limit_json = [](const tervol::BlendLimit& found) {
                return "{\"numbers\":[" + std::to_string(bits(found.limit_percent)) + "," +
                       std::to_string(bits(shown(found.result, found.methane_number))) +
                       "],\"codes\":[" + std::to_string(static_cast<int>(found.kind)) + "," +
                       std::to_string(found.status) + "," +
                       std::to_string(found.doubtful_on_the_way ? 1 : 0) + "," +
                       std::to_string(found.calculations) + "]}";
            };
            line += ",\"hydrogen_limit\":" + limit_json(web::limit(*base, hydrogen, 70.0f, false));
            line += ",\"biogas_raise\":" + limit_json(web::limit(*base, biogas, 90.0f, true));
            std::vector<float> percents;
            for (int k = 0; k <= 10; ++k) {
                percents.push_back(static_cast<float>(k * 5));
            }
            const auto curve = tervol::sweep(*base, hydrogen, percents);
            line += ",\"hydrogen_sweep\":" + json_array(curve, [](const tervol::Result& point) {
                        return "[" + std::to_string(point.status) + "," +
                               std::to_string(bits(shown(point, point.methane_number))) + "]";
                    });
            // Its sensitivity, and for every 100th gas a seeded uncertainty.
            line +=
                ",\"sensitivity\":" + sensitivity_json(figures, static_cast<tervol::Unit>(unit));
            if (i % 100 == 0) {
                line += uncertainty_json(figures, static_cast<tervol::Unit>(unit), i);
            }
        }
        line += ",\"read\":" + json_array(read, [](std::uint32_t v) { return std::to_string(v); });
        line += "}\n";
        std::fputs(line.c_str(), stdout);
    }
    // Last line: number texts of values at the ends of the range.
    const std::vector<float> edges = {0.0f,
                                      -0.0f,
                                      1.0e-7f,
                                      1.0e-45f,
                                      1.17549435e-38f,
                                      3.40282347e38f,
                                      -3.40282347e38f,
                                      16777216.0f,
                                      16777217.0f,
                                      1.5e10f,
                                      123456.79f,
                                      0.1f,
                                      79.03125f,
                                      0.03125f,
                                      1.0e21f,
                                      -318493504.0f,
                                      9.999999e-5f};
    const std::string line = "{\"edges\":" + number_texts_json(edges) + "}\n";
    std::fputs(line.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
