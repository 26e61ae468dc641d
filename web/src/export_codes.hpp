// What the module's entries return when they cannot do their work. An entry
// returns 0 when done (or a count or a text's length, never negative),
// otherwise one of these codes, each of which means one thing in every
// entry. They lie below -100, apart from every status code of the
// calculation (-1 to 14) and from the Python package's status -2 (not
// calculated). web/site/js/engine.js tells them apart by their names
// (tervol_export_code_name), never by their numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace web {

enum class ExportCode : std::int32_t {
    unknown_unit = -101,             // a unit number other than 0, 1, 2
    base_total_unusable = -102,      // a blend's base gas does not add up to 99 to 101
    admixture_total_unusable = -103, // its admixture does not
    total_not_scalable = -104,       // a total that is not positive and finite
    negative_sample_count = -105,    // uncertainty samples below 0
    seed_not_whole = -106,           // a seed that is no whole number from 0 to 2^53
    no_such_text = -107,             // past the end of a list, or no such remark
    text_too_long = -108,            // the text does not fit the buffer
    figure_unreadable = -109,        // a typed figure that cannot be read
    csv_refused = -110,              // a CSV batch whose header or input cannot be read
};

inline constexpr std::int32_t code(ExportCode c) {
    return static_cast<std::int32_t>(c);
}

// "unknown_unit", "base_total_unusable", ...; empty for any other number.
inline constexpr std::string_view export_code_name(std::int32_t number) {
    switch (static_cast<ExportCode>(number)) {
    case ExportCode::unknown_unit:
        return "unknown_unit";
    case ExportCode::base_total_unusable:
        return "base_total_unusable";
    case ExportCode::admixture_total_unusable:
        return "admixture_total_unusable";
    case ExportCode::total_not_scalable:
        return "total_not_scalable";
    case ExportCode::negative_sample_count:
        return "negative_sample_count";
    case ExportCode::seed_not_whole:
        return "seed_not_whole";
    case ExportCode::no_such_text:
        return "no_such_text";
    case ExportCode::text_too_long:
        return "text_too_long";
    case ExportCode::figure_unreadable:
        return "figure_unreadable";
    case ExportCode::csv_refused:
        return "csv_refused";
    }
    return {};
}

} // namespace web
