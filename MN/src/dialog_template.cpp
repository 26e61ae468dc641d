/*
 * Lays out the main dialog as one constant table of controls, each with an identifier, a kind, a
 * text and a position and size in dialog units, which main_dialog_controls hands out as a
 * read-only span. MainDialog walks the span in order to create one widget per entry, so the
 * table's order is also the tab order of the fields, selector and buttons. The seventeen label
 * texts are taken at compile time from the library's component table, and a static_assert ties
 * each label's identifier to that table's slot, so a reordering on either side fails the build.
 */
#include "mn/dialog_template.h"

#include "tervol/text/component_labels.hpp"

namespace mn {
namespace {

using K = ControlKind;

// The component labels are the library's, in the dialog's order.
constexpr const char* label(std::size_t row) {
    // Returns a pointer into the library's static table, so the text lasts as long as the program;
    // row must be below component_labels.size(), and being constexpr it is evaluated when the
    // table below is built.
    return tervol::component_labels[row].dialog.data();
}

// The first two entries must stay at indices 0 and 1 and the labels at 2 onward, because
// labels_in_their_rows reads controls[2 + row]. A label and its field share a slot: the first
// row's label 1036 is 1021 + 15 and its field 1017 is 1002 + 15.
constexpr std::array<ControlTemplate, 52> controls = {{
    {1001, K::group_box, "Input", 3, 34, 193, 351},
    {1002, K::centred_static_text, "Gas composition", 39, 57, 59, 8},
    // Labels, row by row; identifier 1021 + slot.
    {1036, K::static_text, label(0), 11, 76, 106, 11},
    {1035, K::static_text, label(1), 11, 93, 106, 11},
    {1037, K::static_text, label(2), 11, 110, 106, 11},
    {1028, K::static_text, label(3), 11, 127, 106, 11},
    {1022, K::static_text, label(4), 11, 144, 106, 11},
    {1032, K::static_text, label(5), 11, 161, 106, 11},
    {1025, K::static_text, label(6), 11, 178, 106, 11},
    {1030, K::static_text, label(7), 11, 195, 106, 11},
    {1026, K::static_text, label(8), 11, 212, 106, 11},
    {1029, K::static_text, label(9), 11, 229, 106, 11},
    {1023, K::static_text, label(10), 11, 246, 106, 11},
    {1024, K::static_text, label(11), 11, 263, 106, 11},
    {1031, K::static_text, label(12), 11, 280, 106, 11},
    {1034, K::static_text, label(13), 11, 297, 106, 11},
    {1033, K::static_text, label(14), 11, 314, 106, 11},
    {1027, K::static_text, label(15), 11, 331, 106, 11},
    {1038, K::static_text, label(16), 11, 348, 106, 11},
    // 44 is the height of the open list.
    {1068, K::unit_selector, "", 127, 52, 58, 44},
    // Component fields, row by row; identifier 1002 + slot.
    {1017, K::component_field, "", 126, 71, 59, 14},
    {1016, K::component_field, "", 126, 89, 59, 14},
    {1018, K::component_field, "", 126, 106, 59, 14},
    {1009, K::component_field, "", 126, 122, 59, 14},
    {1003, K::component_field, "", 126, 140, 59, 14},
    {1013, K::component_field, "", 126, 156, 59, 14},
    {1006, K::component_field, "", 126, 174, 59, 14},
    {1011, K::component_field, "", 126, 191, 59, 14},
    {1007, K::component_field, "", 126, 207, 59, 14},
    {1010, K::component_field, "", 126, 225, 59, 14},
    {1004, K::component_field, "", 126, 242, 59, 14},
    {1005, K::component_field, "", 126, 258, 59, 14},
    {1012, K::component_field, "", 126, 276, 59, 14},
    {1015, K::component_field, "", 126, 292, 59, 14},
    {1014, K::component_field, "", 126, 310, 59, 14},
    {1008, K::component_field, "", 126, 327, 59, 14},
    {1019, K::component_field, "", 126, 343, 59, 14},
    {1020, K::read_only_field, "", 127, 363, 57, 15},
    {1039, K::static_text, "Total  [%]", 85, 364, 34, 11},
    {1071, K::push_button, "Clear", 259, 172, 50, 14},
    {1040, K::push_button, "Calculate", 259, 197, 50, 14},
    {1072, K::push_button, "Help", 259, 222, 50, 14},
    {1041, K::push_button, "Exit", 259, 247, 50, 14},
    {1047, K::group_box, "Output", 222, 313, 129, 71},
    {1057, K::static_text, "Methane Number  [-]", 230, 342, 71, 11},
    {1050, K::read_only_field, "", 305, 339, 30, 14},
    {-1, K::logo_picture, "", 207, 36, 156, 78},
    {1073, K::static_text, "Quelmar", 230, 330, 44, 11},
    {1076, K::banner_picture, "Methane Number Calculation", 75, 9, 211, 20},
    {1077, K::static_text, "tervol-Version: ", 231, 358, 51, 12},
    {1078, K::borderless_read_only_field, "", 283, 359, 51, 11},
    {1079, K::static_text, "mn-Version : 2.0.1", 250, 125, 73, 13},
}};

// Each label sits in the row of its component's identifier.
constexpr bool labels_in_their_rows() {
    // Walks every library label and compares it with the table entry at the same offset past the
    // two heading controls.
    for (std::size_t row = 0; row < tervol::component_labels.size(); ++row) {
        // For row 0 the entry is 1036, so the library's first label must have slot 15 (1021 + 15);
        // any other slot makes the check false.
        if (controls[2 + row].id != 1021 + tervol::component_labels[row].slot) {
            return false;
        }
    }
    return true;
}
// Breaks the build when the library's label order and the identifiers in the table stop agreeing.
static_assert(labels_in_their_rows());

} // namespace

// The span views the static array, so it stays valid for the program's whole run.
std::span<const ControlTemplate> main_dialog_controls() {
    return controls;
}

} // namespace mn
