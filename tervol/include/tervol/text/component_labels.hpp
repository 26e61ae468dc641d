// The seventeen components as people read them: the dialog's order, top to
// bottom, with its labels. Every front end that lists the components shows
// them this way.
#pragma once

#include <array>
#include <string_view>

namespace tervol {

struct ComponentLabel {
    int slot;                 // position in the library's composition, from 1
    std::string_view formula; // as people write it: "C6+" for CxHy
    std::string_view name;    // "Carbon dioxide"
    std::string_view dialog;  // the dialog's label, leaders and unit included
};

// "momoxide" and the uneven leaders are the dialog's own and are kept.
inline constexpr std::array<ComponentLabel, 17> component_labels = {{
    {15, "CO2", "Carbon dioxide", "CO2........Carbon dioxide.........[%]"},
    {14, "N2", "Nitrogen", "N2..........Nitrogen...................[%]"},
    {16, "O2", "Oxygen", "O2..........Oxygen....................[%]"},
    {7, "H2", "Hydrogen", "H2...........Hydrogen................[%]"},
    {1, "CO", "Carbon momoxide", "CO...........Carbon momoxide...[%]"},
    {11, "CH4", "Methane", "CH4.........Methane................[%]"},
    {4, "C2H4", "Ethylene", "C2H4.......Ethylene.................[%]"},
    {9, "C2H6", "Ethane", "C2H6.......Ethane...................[%]"},
    {5, "C3H6", "Propylene", "C3H6.......Propylene...............[%]"},
    {8, "C3H8", "Propane", "C3H8.......Propane.................[%]"},
    {2, "C4H6", "Butadiene", "C4H6.......Butadiene..............[%]"},
    {3, "C4H8", "Butene", "C4H8.......Butene...................[%]"},
    {10, "C4H10", "Butane", "C4H10.....Butane...................[%]"},
    {13, "C5H12", "Pentane", "C5H12....Pentane..................[%]"},
    {12, "C6+", "Hexanes+", "C6+.........Hexanes+...............[%]"},
    {6, "H2S", "Hydrogen sulphide", "H2S........Hydrogen sulphide..[%]"},
    {17, "H2O", "Water vapour", "H2O........Water vapour.........[%]"},
}};

} // namespace tervol
