#pragma once

#include <string>
#include <string_view>

// Letter case for any script. `ToUpper` is the engine's.
namespace hf {

std::string ToLower(std::string_view text);
// Throws on an empty text.
std::string FirstLetterToUpperCase(std::string_view text);
// Each word begins with a capital and goes on in lower case; a word wholly in capitals stays.
std::string ToTitleCase(std::string_view text);

}  // namespace hf
