// A terminal's string capabilities, apart from the database they come from,
// so that what only reads them needs no terminfo library.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace dos::detail {

// Strings by their terminfo names ("clear", "kcub1" -> "\x1bOD", ...).
using terminfo_strings = std::map<std::string, std::string, std::less<>>;

}  // namespace dos::detail
