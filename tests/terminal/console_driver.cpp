// Drives the console run-time on a terminal for the terminal tests: the first
// argument names a small dialogue of clrscr, getch, getche, gets and writes.
#include <cstdint>
#include <string_view>

#include "platform.hpp"

namespace {

std::int16_t code(int key) { return static_cast<std::int16_t>(key); }

// Writes the code of every key, behind "keys:", until the key q.
int show_keys() {
  dos::clrscr();
  dos::cout << "keys:";
  int key = 0;
  do {
    key = dos::getch();
    dos::cout << " " << code(key);
  } while (key != 'q' && !dos::input_ended());
  return key;
}

// Echoes keys until a full stop, then writes " end".
int echo_keys() {
  dos::clrscr();
  while (dos::getche() != '.' && !dos::input_ended()) {
  }
  dos::cout << " end";
  return dos::getch();
}

// Asks for a line and writes it back.
int repeat_line() {
  dos::clrscr();
  dos::puts("enter string");
  dos::line_buffer line;
  dos::gets(line);
  dos::cout << line;
  return dos::getch();
}

// A key, a line and a key: the second code of an extended key waits through
// the line read.
int key_line_key() {
  dos::clrscr();
  dos::cout << "key " << code(dos::getch()) << "\n";
  dos::line_buffer line;
  dos::gets(line);
  dos::cout << "line " << line << "\n";
  dos::cout << "key " << code(dos::getch());
  return dos::getch();
}

// Writes the codes that act on the screen, then every other control code
// and some codes from 128 up, then two escape sequences.
int write_codes() {
  dos::clrscr();
  dos::cout << "tab\tstop\n" << "abc\bX\n" << "wxyz\rA\n" << "bell\a\n";
  for (int control = 0; control < 32; ++control) {
    if (std::string_view("\a\b\t\n\r").find(static_cast<char>(control)) == std::string_view::npos) {
      dos::cout << static_cast<char>(control);
    }
  }
  dos::cout << '\x7f' << "\n" << "\x80\x82\xb0\xb1\xb2\xc9\xcd\xbb\xdb\xe0\xe3\xfb\xfe" << "\n";
  dos::cout << "\x1b[2J\x1b" "c";
  return dos::getch();
}

// Writes behind whatever stands on the screen, as a program that never
// clears it does.
int keep_screen() {
  dos::cout << "text";
  return dos::getch();
}

int clear_screen() {
  dos::clrscr();
  dos::cout << "top";
  return dos::getch();
}

[[noreturn]] int end_with_exit() {
  dos::clrscr();
  dos::cout << "key:";
  dos::getch();
  dos::exit(0);
}

struct scenario {
  std::string_view name;
  int (*run)();
};

constexpr scenario scenarios[] = {
    {"keys", show_keys},    {"echo", echo_keys},   {"line", repeat_line},   {"key-line-key", key_line_key},
    {"write", write_codes}, {"keep", keep_screen}, {"clear", clear_screen}, {"exit", end_with_exit},
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = argc > 1 ? argv[1] : "";
  for (const auto& [scenario_name, run] : scenarios) {
    if (name == scenario_name) return run();
  }
  return 2;
}
