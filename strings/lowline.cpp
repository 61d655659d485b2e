// Shows an entered line again with its capital letters made small.
#include "case_line.hpp"
#include "platform.hpp"

using namespace dos;

void vexo_lower(char* s) {
  shift_range(s, 65, 90, +32);
  puts(s);
}

int main() { return show_line_in_case(vexo_lower); }
