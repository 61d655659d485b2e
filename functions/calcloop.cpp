// A calculator for the four operations on two whole numbers; the key q ends it.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

int main() {
  std::int16_t a = 0;
  std::int16_t b = 0;
  clrscr();
  while (true) {
    cout << "\n" << "enter    a" << "\n";
    cin >> a;
    cout << "enter    b" << "\n";
    cin >> b;
    cout << "enter    sign      enter   q   for exit " << "\n";
    const char ch = static_cast<char>(getch());
    if (input_ended()) return 0;
    const char* label = nullptr;
    std::int16_t value = 0;
    switch (ch) {
      case '+': label = "a+b="; value = a + b; break;
      case '-': label = "a-b="; value = a - b; break;
      case '*': label = "a*b="; value = a * b; break;
      case '/':
        // There is no 16-bit quotient for a divisor of 0, nor for -32768 / -1.
        if (b != 0 && !(a == INT16_MIN && b == -1)) {
          label = "a/b=";
          value = a / b;
        }
        break;
      case 'q': exit(0);
    }
    if (label != nullptr) {
      cout << label << value;
    } else {
      cout << " sorry   error" << "\n";
    }
  }
}
