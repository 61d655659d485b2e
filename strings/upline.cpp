// Shows an entered line again with its small letters made capitals.
#include "case_line.hpp"
#include "platform.hpp"

using namespace dos;

void vexo_upper(char* s) {
  shift_range(s, 97, 122, -32);
  puts(s);
}

int main() { return show_line_in_case(vexo_upper); }
