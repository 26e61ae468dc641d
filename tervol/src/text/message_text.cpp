#include "tervol/text/message_text.hpp"

#include <cstdint>

namespace tervol {

namespace {

// Characters that show as a blank or as nothing: blanks other than the
// plain one, marks of no width, C1 controls.
bool invisible(std::uint32_t c) {
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

// The length (2 to 4) and code point of the UTF-8 sequence at the start of
// `text`; length 0 when it is none (a stray or overlong byte, a surrogate).
std::size_t utf8_sequence(std::string_view text, std::uint32_t& code_point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 0;
    if (length == 0 || text.size() < length) {
        return 0;
    }
    std::uint32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    code_point = c;
    return length;
}

// \xNN with capital digits, \uNNNN with small ones ("\u00a0").
void append_escape(std::string& out, char kind, std::uint32_t value, int digits) {
    const char* hex = kind == 'x' ? "0123456789ABCDEF" : "0123456789abcdef";
    out += '\\';
    out += kind;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += hex[(value >> shift) & 0xF];
    }
}

} // namespace

std::string quoted_for_message(std::string_view text) {
    std::string quoted = "'";
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (characters == quoted_characters) {
            quoted += "\u2026";
            break;
        }
        ++characters;
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                append_escape(quoted, 'x', byte, 2);
            } else {
                quoted += text[at];
            }
            ++at;
            continue;
        }
        std::uint32_t code_point = 0;
        const std::size_t length = utf8_sequence(text.substr(at), code_point);
        if (length == 0) {
            append_escape(quoted, 'x', byte, 2);
            ++at;
        } else if (invisible(code_point)) {
            append_escape(quoted, 'u', code_point, 4);
            at += length;
        } else {
            quoted.append(text.substr(at, length));
            at += length;
        }
    }
    quoted += '\'';
    return quoted;
}

} // namespace tervol
