#include "tervol/text/message_text.hpp"

namespace tervol {

std::string quoted_for_message(std::string_view text) {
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

} // namespace tervol
