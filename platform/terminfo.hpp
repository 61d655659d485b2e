// What the terminfo database says of the terminal in use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminfo_strings.hpp"

namespace dos::detail {

// The string capabilities of one terminal type.
class terminfo_entry {
 public:
  explicit terminfo_entry(terminfo_strings strings) : strings_(std::move(strings)) {}

  // The capability's string; nothing when the terminal lacks it.
  std::optional<std::string_view> string(std::string_view name) const;
  const terminfo_strings& strings() const { return strings_; }

 private:
  terminfo_strings strings_;
};

// The entry of the terminal type that TERM names, for the terminal on `fd`;
// nothing when TERM is unset or names a type the database does not hold.
// Reads the database only: the terminal and its screen are left alone.
std::optional<terminfo_entry> load_terminfo(int fd);

// `text` without terminfo's padding marks ("$<50>", "$<5*/>"): delays for
// slow serial terminals, which a terminal of today neither needs nor reads.
std::string without_padding(std::string_view text);

}  // namespace dos::detail
