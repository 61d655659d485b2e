// The library's process and arithmetic functions.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "console.hpp"
#include "platform.hpp"

namespace dos {

void delay(unsigned milliseconds) {
  detail::console::instance().pause();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double sqrt(double x) {
  // A NaN or -0.0 fails this test and goes to std::sqrt, which returns it with no message.
  if (x < 0) {
    detail::console::instance().write_error("sqrt: DOMAIN error\n");
    errno = EDOM;
    return std::numeric_limits<double>::quiet_NaN();
  }
  return std::sqrt(x);
}

void exit(int status) {
  // Pending text goes out here, ahead of whatever the exit handlers that std::exit runs may write.
  detail::console::instance().output().flush();
  std::exit(status);
}

}  // namespace dos
