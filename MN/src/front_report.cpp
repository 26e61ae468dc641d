/*
 * Builds and writes the fixed-format lines of the report file mn.lst. The file's path is taken
 * from TEMP through kelvab, then a separator and the file name are appended. Each report_*
 * function returns one line without its ending, and FrontReport writes the lines one by one to a
 * file it has emptied.
 */
#include "mn/front_report.h"

#include "kelvab/fixed_field.h"
#include "kelvab/kelvab.h"

#include <filesystem>

namespace mn {

// Indexed by slot minus one, so slot 1 is CO. Each label is 32 characters long and ends in ": ".
const std::array<const char*, component_count> component_report_label = {
    " CO......KOHLENMONOXYD........: ", " C4H6....BUTADIEN.............: ",
    " C4H8....BUTYLEN..............: ", " C2H4....AETHYLEN.............: ",
    " C3H6....PROPYLEN.............: ", " H2S.....SCHWEFEL-WASSERSTOFF.: ",
    " H2......WASSERSTOFF..........: ", " C3H8....PROPAN...............: ",
    " C2H6....AETHAN...............: ", " C4H10...BUTAN................: ",
    " CH4.....METHAN...............: ", " CxHy....HOEH.KOHLEN-WASSERST.: ",
    " C5H12...PENTAN...............: ", " N2......STICKSTOFF...........: ",
    " CO2.....KOHLENDIOXYD.........: ", " O2......SAUERSTOFF...........: ",
    " H2O.....WASSERDAMPF..........: "};

std::string front_report_path() {
    constexpr int32_t capacity = 255;
    char value[capacity];
    kelvab::environment_lookup("TEMP", 4, value, capacity);
    // Only the first directory_length bytes of the 255-byte buffer become the directory, and
    // whatever follows them is dropped.
    const int32_t directory_length = kelvab::leading_part_length(value, ' ', capacity);
    std::string path(value, static_cast<std::size_t>(directory_length));
    // The cast is needed because the separator is a wide character on Windows ('\\') and a char on
    // POSIX ('/').
    path += static_cast<char>(std::filesystem::path::preferred_separator);
    path += "mn.lst";
    return path;
}

// Both arguments are copied as exactly 8 characters, so they need no terminating NUL.
std::string report_header_line(const char date[8], const char time[8]) {
    return " BRENNGAS-DATEN-BERECHNUNG  " + std::string(date, 8) + "  " + std::string(time, 8);
}

std::string report_unit_line(const std::string& unit_text) {
    return " GAS-ANALYSE IN" + padded_unit_text(unit_text);
}

// The slot must be in 1..component_count. Only 31 of the label's 32 characters are kept: "
// CO......KOHLENMONOXYD........:" drops the trailing blank before the value field.
std::string report_component_line(int slot, float apportioned_value) {
    return std::string(component_report_label[static_cast<std::size_t>(slot - 1)], 31) +
           kelvab::real_field(apportioned_value, 6, 2);
}

std::string report_inert_free_line(float methane_number_inert_free) {
    return " METHANZAHL (INERTGASFREI) =" + kelvab::real_field(methane_number_inert_free, 5, 1);
}

std::string report_whole_gas_line(float methane_number) {
    return " METHANZAHL (GESAMT-GEM.)  =" + kelvab::real_field(methane_number, 5, 1);
}

// trunc empties an earlier report, and binary mode keeps "\r\n" from being translated.
FrontReport::FrontReport(const std::string& path)
    : file_(path, std::ios::binary | std::ios::trunc) {}

void FrontReport::write_line(const std::string& line) {
    // If the file could not be opened, every line is dropped without notice.
    if (file_.is_open()) {
        file_ << line << "\r\n";
    }
}

} // namespace mn
