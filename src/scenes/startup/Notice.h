#pragma once

#include <string>

namespace hf {

// Shows a text of the language sheets for some seconds, over everything and across scenes. It stops no finger.
void ShowNotice(const std::string& key);

}  // namespace hf
