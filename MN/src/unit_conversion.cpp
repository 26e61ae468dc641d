/*
 * Converts the entered composition to volume percent according to the selector's unit text. The
 * text is cut or blank-padded to unit_text_length before it is compared with the mol and mass
 * constants. Any other text returns the values unchanged.
 */
#include "mn/unit_conversion.h"

#include "tervol/composition/composition.hpp"

namespace mn {

std::string padded_unit_text(const std::string& text) {
    // Longer text is cut and shorter text filled with blanks, so " Mol-%" typed without trailing
    // blanks still equals its padded constant.
    std::string padded = text.substr(0, unit_text_length);
    padded.resize(unit_text_length, ' ');
    return padded;
}

Composition convert_to_volume_percent(const Composition& entry_values,
                                      const std::string& unit_text) {
    const std::string unit = padded_unit_text(unit_text);
    if (unit == mol_percent) {
        return tervol::to_volume_percent(entry_values, tervol::Unit::mol);
    }
    if (unit == mass_percent) {
        return tervol::to_volume_percent(entry_values, tervol::Unit::mass);
    }
    return entry_values;
}

} // namespace mn
