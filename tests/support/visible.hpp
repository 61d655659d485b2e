// Bytes sent to or left on a terminal, written out for a test's messages.
#pragma once

#include <string>
#include <string_view>

namespace terminal_testing {

// `text` with its control bytes written out (\r, \n, \e, \xNN); a line feed
// also ends a line of the message.
std::string visible(std::string_view text);

}  // namespace terminal_testing
