// Small text helpers shared by the readers and writers.
#pragma once

#include <string>
#include <string_view>

namespace mncalc {

constexpr char ascii_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// `text` between single quotes for a message, control characters written as
// \xNN: a NUL byte would cut the message short, a line break split it.
inline std::string quoted_for_message(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string quoted = "'";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

} // namespace mncalc
