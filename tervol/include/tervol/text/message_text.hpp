// Pieces of user-visible messages that every front end shares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tervol {

// A value quoted in a message is cut after this many characters, an
// ellipsis marking the cut.
inline constexpr std::size_t quoted_characters = 60;

// `text` between single quotes for a message, its invisible characters made
// visible: control characters and bytes that are no UTF-8 as \xNN (a NUL
// byte would cut the message short, a line break split it), blanks other
// than the plain one and characters of no width as \uNNNN (a non-breaking
// space reads as \u00a0, not as a blank). Cut after `quoted_characters`
// characters with "…".
std::string quoted_for_message(std::string_view text);

} // namespace tervol
