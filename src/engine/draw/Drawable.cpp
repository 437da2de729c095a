#include "engine/draw/Drawable.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace hf {
namespace {

std::vector<Drawable*> liveDrawables;  // In no order.
std::uint64_t enableCount = 0;

}  // namespace

bool Drawable::DrawsItself() const { return !object.FindInParents<Canvas>(); }

void Drawable::OnEnable() {
    if (listIndex >= 0) return;
    enableSerial = ++enableCount;
    listIndex = int(liveDrawables.size());
    liveDrawables.push_back(this);
}

void Drawable::OnDisable() {
    if (listIndex < 0) return;
    liveDrawables.back()->listIndex = listIndex;
    liveDrawables[std::size_t(listIndex)] = liveDrawables.back();
    liveDrawables.pop_back();
    listIndex = -1;
}

void Drawable::DrawAll(Painter& painter) {
    std::vector<Drawable*> sorted = liveDrawables;
    std::erase_if(sorted, [](const Drawable* drawable) { return !drawable->DrawsItself(); });
    std::ranges::sort(sorted, {},
                      [](const Drawable* drawable) { return std::pair(drawable->order, drawable->enableSerial); });
    // What is drawn before the last canvas that a full-screen opaque picture covers cannot show.
    auto first = sorted.begin();
    for (auto at = sorted.end(); Opaque::AnyLive() && at != sorted.begin();) {
        auto* canvas = dynamic_cast<Canvas*>(*--at);
        if (const Object* cover = canvas ? canvas->Cover() : nullptr) {
            canvas->SkipTo(cover);
            first = at;
            break;
        }
    }
    // What it hides keeps its pictures, which show again as soon as it goes.
    painter.onlyKeep = true;
    for (auto at = sorted.begin(); at != first; ++at) Errors::Guard(*at, [&] { (*at)->Draw(painter); });
    painter.onlyKeep = false;
    for (auto at = first; at != sorted.end(); ++at) Errors::Guard(*at, [&] { (*at)->Draw(painter); });
}

}  // namespace hf
