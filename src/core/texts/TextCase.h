#pragma once

#include <string>
#include <string_view>

// Letter case for any script, and the number of a noun. `ToUpper` is the engine's.
namespace hf {

std::string ToLower(std::string_view text);
// Throws on an empty text.
std::string FirstLetterToUpperCase(std::string_view text);
// Each word begins with a capital and goes on in lower case; a word wholly in capitals stays.
std::string ToTitleCase(std::string_view text);
// The sheets mark a plural ending as "(s)" or "(es)"; it shows as "s" or "es" for any count but one, and not at all
// for one.
std::string Counted(std::string_view text, long long count);

}  // namespace hf
