/*
 * Reads the admixture gas of blend --with into a volume-percent composition, or into an error text
 * prefixed with '--with: '. The single word biogas, in any letter case, gives the library's fixed
 * biogas. Other arguments are read as NAME=VALUE pairs and converted with the base gas's unit and
 * normalize settings.
 */
#include "commands/admixture.hpp"

#include "component_arguments.hpp"
#include "gas_evaluation.hpp"

#include "tervol/analysis/blend.hpp"

namespace mncalc {

namespace {

bool is_biogas(const std::string& text) {
    // ASCII case-insensitive match: 'Biogas' and 'BIOGAS' match, while the seven characters
    // 'biogas ' do not.
    if (text.size() != 6) {
        return false;
    }
    const std::string_view word = "biogas";
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

AdmixtureOrError read_admixture(const std::vector<std::string>& with,
                                const EntrySettings& settings) {
    AdmixtureOrError made;
    if (with.size() == 1 && is_biogas(with.front())) {
        made.composition = tervol::biogas();
        return made;
    }
    const ComponentArguments read = read_component_arguments(with);
    if (!read.error.empty()) {
        made.error = "--with: " + read.error;
        return made;
    }
    const auto volume = volume_composition(read.figures, settings);
    if (!volume) {
        made.error = "--with: the admixture's components " +
                     total_problem(tervol::composition_total(read.figures), settings);
        return made;
    }
    made.composition = *volume;
    return made;
}

} // namespace mncalc
