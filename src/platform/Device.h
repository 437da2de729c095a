#pragma once

#include <string>

// STAND-IN: facts about the device.
namespace hf::Device {

// The system language's two-letter code.
std::string Language();

}  // namespace hf::Device
