/*
 * Builds a notice card under the root that outlives scene changes and has it destroyed after 12
 * seconds.
 */
#include "scenes/startup/Notice.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "scenes/DrawOrder.h"
#include "scenes/kit/Kit.h"

namespace hf {

void ShowNotice(const std::string& key) {
    constexpr float kSeconds = 12.f;
    Object& notice = Scene::KeptRoot().BuildChild("Notice", [&](Object& root) {
        root.Add<Canvas>(Canvas::Mode::Screen, kDeveloperOrder + 1);
        const auto card = AddCard(root, {660.f, 140.f}, Hue::Red).Top(0.f, 190.f);
        AddLabel(card, key, Style::Body, {610.f, 110.f});
    });
    // The timer runs in real time, so a stopped game clock does not hold it up.
    Tween::After(notice, kSeconds, [&notice] { notice.Destroy(); }).RealTime();
}

}  // namespace hf
