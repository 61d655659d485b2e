// Chooses the console's devices for the descriptors the process was given.
#pragma once

#include <memory>

#include "input_device.hpp"
#include "output_device.hpp"

namespace dos::detail {

std::unique_ptr<input_device> make_input_device(int fd);
std::unique_ptr<output_device> make_output_device(int fd);

}  // namespace dos::detail
