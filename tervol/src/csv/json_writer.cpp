/*
 * Writes JSON text by appending to a caller's string. append_json_string quotes text: it copies
 * runs of plain ASCII as they are, escapes quotes, backslashes and control bytes, passes
 * well-formed UTF-8 sequences through, and replaces each broken sequence with one U+FFFD.
 * JsonWriter places commas from two flags: follows_ says a value already stands at this level, and
 * keyed_ says a key has just been written, so the value after it takes no comma. Begin and end
 * calls must pair up, and keys belong only inside objects. JsonResultWriter forwards to JsonWriter
 * and writes a key only when it is not empty, so visit_result can drive object members and array
 * elements through one interface.
 */
#include "tervol/csv/json_writer.hpp"

#include "tervol/text/number_text.hpp"

#include <charconv>
#include <cmath>

namespace tervol {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD"; // U+FFFD

bool plain(unsigned char byte) {
    // Printable ASCII other than quote and backslash is copied unescaped; 0x7F counts as plain as
    // well.
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

void append_escape(std::string& out, unsigned char byte) {
    switch (byte) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    constexpr char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// Length of the valid UTF-8 sequence that starts at `at` (a byte of 0x80 or
// above); 0 when it is broken, with `broken` the bytes to replace by one
// U+FFFD: the lead byte and the continuation bytes that fit before the one
// that does not (which is then read afresh).
std::size_t sequence_length(std::string_view text, std::size_t at, std::size_t& broken) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes from 0x80 to 0xC1 and from 0xF5 up start no sequence; they reach the else branch
    // and are replaced one at a time.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;  // no overlong form
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        broken = 1;
        return 0;
    }
    // Only the first continuation byte has the narrowed range; after it, low and high go back to
    // the full continuation range.
    for (std::size_t k = 1; k < length; ++k) {
        const std::size_t i = at + k;
        // A sequence cut off by the end of the text counts as broken, so nothing is read past the
        // end: the bytes E2 82 at the end give broken = 2 and one U+FFFD.
        const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (i >= text.size() || byte < low || byte > high) {
            broken = k;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

} // namespace

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t run = at;
        // Plain bytes are appended as one run rather than byte by byte.
        while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) {
            ++run;
        }
        out.append(text.data() + at, run - at);
        at = run;
        if (at == text.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        // ASCII control bytes, quotes and backslashes are escaped.
        if (byte < 0x80) {
            append_escape(out, byte);
            ++at;
            continue;
        }
        std::size_t broken = 0;
        const std::size_t length = sequence_length(text, at, broken);
        if (length > 0) {
            out.append(text.data() + at, length);
            at += length;
        } else {
            out += replacement;
            // Only the broken bytes are skipped; the byte that stopped the sequence is read again.
            // E2 41 gives broken = 1, so one U+FFFD is written and then 'A' is copied as plain.
            at += broken;
        }
    }
    out += '"';
}

void JsonWriter::before_value() {
    // A comma goes only between siblings: none after an opener (follows_ false), and none right
    // after a key, because key wrote it already.
    if (follows_ && !keyed_) {
        out_ += ',';
    }
    keyed_ = false;
    follows_ = true;
}

void JsonWriter::key(std::string_view key) {
    // The key writes the member's comma itself; keyed_ then stops before_value from writing a
    // second one.
    if (follows_) {
        out_ += ',';
    }
    append_json_string(out_, key);
    out_ += ':';
    keyed_ = true;
}

void JsonWriter::number(float value) {
    before_value();
    if (std::isfinite(value)) {
        append_shortest(out_, value);
    } else {
        out_ += "null";
    }
}

void JsonWriter::integer(std::int64_t value) {
    before_value();
    char digits[24];
    // Twenty-four characters hold any 64-bit integer with its sign, so to_chars always has room
    // here.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, written.ptr);
}

void JsonWriter::unsigned_integer(std::uint64_t value) {
    before_value();
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, written.ptr);
}

void JsonWriter::boolean(bool value) {
    before_value();
    out_ += value ? "true" : "false";
}

void JsonWriter::text(std::string_view value) {
    before_value();
    append_json_string(out_, value);
}

void JsonWriter::null() {
    before_value();
    out_ += "null";
}

void JsonWriter::begin_object() {
    before_value();
    out_ += '{';
    // follows_ is cleared so the first member takes no comma.
    follows_ = false;
}

void JsonWriter::end_object() {
    out_ += '}';
    // A closed object counts as a value at the enclosing level, so the next sibling gets a comma.
    follows_ = true;
}

void JsonWriter::begin_array() {
    before_value();
    out_ += '[';
    follows_ = false;
}

void JsonWriter::end_array() {
    out_ += ']';
    follows_ = true;
}

void JsonResultWriter::key(std::string_view key) {
    // An empty key stands for an array element or a top-level value: only the value is written.
    if (!key.empty()) {
        json_.key(key);
    }
}

void JsonResultWriter::number(std::string_view key, float value) {
    this->key(key);
    json_.number(value);
}

void JsonResultWriter::integer(std::string_view key, std::int64_t value) {
    this->key(key);
    json_.integer(value);
}

void JsonResultWriter::boolean(std::string_view key, bool value) {
    this->key(key);
    json_.boolean(value);
}

void JsonResultWriter::text(std::string_view key, std::string_view value) {
    this->key(key);
    json_.text(value);
}

void JsonResultWriter::null(std::string_view key) {
    this->key(key);
    json_.null();
}

void JsonResultWriter::begin_object(std::string_view key) {
    this->key(key);
    json_.begin_object();
}

void JsonResultWriter::end_object() {
    json_.end_object();
}

void JsonResultWriter::begin_array(std::string_view key) {
    this->key(key);
    json_.begin_array();
}

void JsonResultWriter::end_array() {
    json_.end_array();
}

// visit_result decides which fields are written and in what order; the writer only formats them.
void append_result_json(std::string& out, const ResultSource& source) {
    JsonResultWriter writer(out);
    visit_result(source, writer);
}

void append_property_fields_json(std::string& out) {
    JsonWriter json(out);
    json.begin_array();
    // Each property field becomes one object with five text members.
    for (const PropertyField& property : property_fields) {
        const ResultField& field = property.field;
        json.begin_object();
        json.key("key");
        json.text(field.key);
        json.key("label");
        json.text(field.label);
        json.key("unit");
        json.text(field.unit);
        json.key("conditions");
        json.text(field.conditions);
        json.key("meaning");
        json.text(field.meaning);
        json.end_object();
    }
    json.end_array();
}

} // namespace tervol
