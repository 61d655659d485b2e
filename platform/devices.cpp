#include "devices.hpp"

namespace dos::detail {

std::unique_ptr<input_device> make_input_device(int fd) { return make_stream_input(fd); }

std::unique_ptr<output_device> make_output_device(int fd) { return make_stream_output(fd); }

}  // namespace dos::detail
