#include "terminfo.hpp"

// After our own headers: these two define macros with everyday names.
#include <curses.h>
#include <term.h>

namespace dos::detail {

std::optional<std::string_view> terminfo_entry::string(std::string_view name) const {
  const auto found = strings_.find(name);
  if (found == strings_.end()) return std::nullopt;
  return found->second;
}

std::optional<terminfo_entry> load_terminfo(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return std::nullopt;
  terminfo_strings strings;
  for (std::size_t i = 0; strnames[i] != nullptr; ++i) {
    const char* value = tigetstr(strnames[i]);
    // tigetstr gives a null pointer for an absent capability and -1 for a
    // name that is no string capability.
    if (value != nullptr && value != reinterpret_cast<const char*>(-1)) {
      strings.emplace(strnames[i], without_padding(value));
    }
  }
  del_curterm(cur_term);
  return terminfo_entry(std::move(strings));
}

std::string without_padding(std::string_view text) {
  std::string result;
  for (std::size_t start = 0;;) {
    const auto mark = text.find("$<", start);
    const auto mark_end = text.find('>', mark);
    if (mark_end == std::string_view::npos) return result.append(text.substr(start));
    const auto delay = text.substr(mark + 2, mark_end - mark - 2);
    const bool is_padding =
        !delay.empty() && delay.find_first_not_of("0123456789.*/") == std::string_view::npos;
    result.append(text.substr(start, (is_padding ? mark : mark_end + 1) - start));
    start = mark_end + 1;
  }
}

}  // namespace dos::detail
