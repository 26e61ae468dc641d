#include "tervol/text/message_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedForMessage, InvisibleCharactersShowAndLongValuesAreCut) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::string sixty(60, '9');
    const Case cases[] = {
        {"90", "'90'"},
        {"", "''"},
        {std::string("9\0"
                     "0",
                     3),
         "'9\\x000'"},
        {"1\r\n", "'1\\x0D\\x0A'"},
        {"\x7F", "'\\x7F'"},
        {"1\xC2\xA0"
         "5",
         "'1\\u00a05'"}, // non-breaking space
        {"\xE2\x80\x8B"
         "5",
         "'\\u200b5'"}, // zero-width space
        {"\xEF\xBB\xBF"
         "5",
         "'\\ufeff5'"},                               // byte-order mark
        {"\xE2\x80\xAF", "'\\u202f'"},                // narrow non-breaking space
        {"\xC2\xAD", "'\\u00ad'"},                    // soft hyphen
        {"\xC3\xA9t\xC3\xA9", "'\xC3\xA9t\xC3\xA9'"}, // visible letters stay
        {"\xE2\x82\xAC", "'\xE2\x82\xAC'"},           // euro sign
        {"\xFF"
         "1",
         "'\\xFF1'"},                          // no UTF-8
        {"\xC3", "'\\xC3'"},                   // cut sequence
        {"\xC0\xAF", "'\\xC0\\xAF'"},          // overlong
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"}, // surrogate
        {sixty, "'" + sixty + "'"},
        {sixty + "1", "'" + sixty + "\xE2\x80\xA6'"},
        {std::string(59, 'a') + "\xC3\xA9\xC3\xA9",
         "'" + std::string(59, 'a') + "\xC3\xA9\xE2\x80\xA6'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tervol::quoted_for_message(c.text), c.quoted) << c.text;
    }
}

} // namespace
