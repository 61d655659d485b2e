#include "screen_model.hpp"

#include <algorithm>
#include <charconv>

namespace terminal_testing {

namespace {

// The numbers of a CSI sequence's parameters; an empty one is 0.
std::vector<int> numbers(std::string_view parameters) {
  std::vector<int> values(1, 0);
  for (const char c : parameters) {
    if (c == ';') {
      values.push_back(0);
    } else {
      values.back() = values.back() * 10 + (c - '0');
    }
  }
  return values;
}

// The length of the UTF-8 character that `lead` begins.
std::size_t character_length(unsigned char lead) {
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

}  // namespace

screen_model::screen_model(int columns, int rows)
    : columns_(columns), height_(rows), cells_(rows, std::vector<std::string>(columns, " ")) {}

void screen_model::feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      i += take_sequence(bytes.substr(i));
    } else if (byte < 0x20) {
      control(bytes[i++]);
    } else if (byte == 0x7f) {
      unknown_ += "<DEL>";
      ++i;
    } else {
      const std::size_t length = std::min(character_length(byte), bytes.size() - i);
      put(std::string(bytes.substr(i, length)));
      i += length;
    }
  }
}

void screen_model::resize(int columns, int rows) {
  columns_ = columns;
  height_ = rows;
  cells_.resize(rows, std::vector<std::string>(columns, " "));
  for (auto& cells : cells_) cells.resize(columns, " ");
  move_to(row_, column_);
}

std::vector<std::string> screen_model::rows() const {
  std::vector<std::string> rows;
  for (const auto& cells : cells_) {
    std::string row;
    for (const auto& cell : cells) row += cell;
    rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

void screen_model::put(std::string glyph) {
  if (wrap_pending_) {
    column_ = 0;
    line_feed();
  }
  cells_[row_][column_] = std::move(glyph);
  if (column_ == columns_ - 1) {
    wrap_pending_ = true;
  } else {
    ++column_;
  }
}

void screen_model::control(char byte) {
  switch (byte) {
    case '\a': return;
    case '\b': move_to(row_, column_ - 1); return;
    case '\t': move_to(row_, (column_ / 8 + 1) * 8); return;
    case '\r': move_to(row_, 0); return;
    case '\n': line_feed(); return;
    default: unknown_ += "^" + std::string(1, static_cast<char>(byte + 64));
  }
}

// Takes the escape sequence at the start of `bytes` and returns its length;
// of one it does not know, only the ESC.
std::size_t screen_model::take_sequence(std::string_view bytes) {
  if (bytes.starts_with("\x1b" "D")) {
    line_feed();
    return 2;
  }
  if (bytes.starts_with("\x1b[")) {
    const std::size_t end = bytes.find_first_not_of("0123456789;", 2);
    if (end != std::string_view::npos && bytes[end] >= 0x40 && bytes[end] <= 0x7e) {
      csi(bytes.substr(2, end - 2), bytes[end]);
      return end + 1;
    }
  }
  unknown_ += "<ESC>";
  return 1;
}

void screen_model::csi(std::string_view parameters, char final) {
  const std::vector<int> values = numbers(parameters);
  const int count = std::max(values[0], 1);
  switch (final) {
    case 'A': move_to(row_ - count, column_); return;
    case 'B': move_to(row_ + count, column_); return;
    case 'C': move_to(row_, column_ + count); return;
    case 'D': move_to(row_, column_ - count); return;
    case 'G': move_to(row_, count - 1); return;
    case 'H': move_to(count - 1, std::max(values.size() > 1 ? values[1] : 1, 1) - 1); return;
    case 'J':
      if (values[0] == 2) {
        erase_display();
        return;
      }
      if (values[0] == 3) return;
      [[fallthrough]];
    default: unknown_ += "<ESC>[" + std::string(parameters) + final;
  }
}

void screen_model::line_feed() {
  wrap_pending_ = false;
  if (row_ < height_ - 1) {
    ++row_;
    return;
  }
  cells_.erase(cells_.begin());
  cells_.emplace_back(columns_, " ");
}

void screen_model::erase_display() {
  for (auto& cells : cells_) std::fill(cells.begin(), cells.end(), " ");
}

void screen_model::move_to(int row, int column) {
  row_ = std::clamp(row, 0, height_ - 1);
  column_ = std::clamp(column, 0, columns_ - 1);
  wrap_pending_ = false;
}

}  // namespace terminal_testing
