/*
 * Translates between the PC's one-byte character codes and UTF-8 text by table lookup. Going from
 * code to text, the code's range selects the table; going back, only the upper table is searched
 * and the index found is turned into a code again. The tables are constants that last as long as
 * the program, so the views handed out stay valid.
 */
#include "glyphs.hpp"

#include <algorithm>
#include <array>

namespace dos::detail {

namespace {

constexpr std::array<std::string_view, 32> control_glyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

constexpr std::string_view delete_glyph = "⌂";

// Position is the mapping: entry n belongs to code 128 + n, and both lookups depend on that order.
constexpr std::array<std::string_view, 128> high_glyphs = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
};

// The printable ASCII characters, each standing for itself.
constexpr std::string_view printable =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

}  // namespace

std::string_view pc_glyph(unsigned char code) {
  if (code < control_glyphs.size()) return control_glyphs[code];
  if (code == 127) return delete_glyph;
  if (code > 127) return high_glyphs[code - 128];
  // Only 32 to 126 get this far, so the subtraction cannot go below 0: code 65 gives offset 33,
  // the letter A.
  return printable.substr(code - 32, 1);
}

std::optional<unsigned char> high_code_of_glyph(std::string_view character) {
  // Whole strings are compared, so é matches entry 2 and gives 130.
  const auto found = std::find(high_glyphs.begin(), high_glyphs.end(), character);
  if (found == high_glyphs.end()) return std::nullopt;
  return static_cast<unsigned char>(128 + (found - high_glyphs.begin()));
}

}  // namespace dos::detail
