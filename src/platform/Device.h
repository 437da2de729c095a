#pragma once

#include <string>

// Facts about the device and the app.
namespace hf::Device {

// The system language's two-letter code, and its region's; "en" and "US" where the system names none.
std::string Language();
std::string Region();
// The standard name of the time zone.
std::string TimeZone();
std::string Model();
int MemoryMb();
// Names this installation. It is drawn at random and stored, and says nothing about the machine.
std::string Id();

// The version as one decimal number, such as "10.1".
std::string AppVersion();
inline constexpr const char* kPackageId = "games.henfall";

}  // namespace hf::Device
