// Pieces of user-visible messages that every front end shares.
#pragma once

#include <string>
#include <string_view>

namespace tervol {

// `text` between single quotes for a message, control characters written as
// \xNN: a NUL byte would cut the message short, a line break split it.
std::string quoted_for_message(std::string_view text);

} // namespace tervol
