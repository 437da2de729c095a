#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Shows or hides a part of a screen. One that the scene lacks is skipped.
inline void SetShown(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Shows one of a list of parts, and hides the others. An index outside the list hides them all.
template <class Parts>
void ShowOnly(const Parts& parts, int index) {
    for (int i = 0; i < std::ssize(parts); ++i) SetShown(parts[i], i == index);
}

}  // namespace hf
