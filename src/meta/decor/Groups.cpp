/*
 * Switches groups of objects, or copies a picture, when a component's own object is enabled or
 * disabled. The enable and disable reactions of the two group classes are gated by flags.
 * TransfomerMainMenu also hides its group at creation, so that ON_OFF has something to reveal.
 */
#include "meta/decor/Groups.h"

#include "core/screens/Shown.h"
#include "engine/ui/Image.h"

namespace hf {
namespace {

void ShowAll(const std::vector<Ref<Object>>& group, bool shown) {
    for (const auto& member : group) SetShown(member, shown);
}

}  // namespace

void TransformMainMenu2::Close() const {
    if (isSetOnEnable) ShowAll(another, false);
}

void TransformMainMenu2::OnDisable() {
    if (isSetOnDiable) ShowAll(another, true);
}

void TransfomerMainMenu::OnCreate() { ShowAll(btn, false); }

void TransfomerMainMenu::OnEnable() {
    if (IsEnable) StartRoutine(ON_OFF());
}

void TransfomerMainMenu::OnDisable() {
    if (isDisAble) ShowAll(btn, false);
}

Routine TransfomerMainMenu::ON_OFF() const {
    for (const auto& member : btn) {
        // The wait comes before each member, so the first appears a frame after the start, and a
        // group of three takes three frames.
        co_await NextFrame();
        SetShown(member, true);
    }
}

void SetImageAfterVictory::OnDisable() {
    const auto* myimage = object.Find<Image>();
    if (myimage && image && image2) image->picture = image2->picture = myimage->picture;
}

}  // namespace hf
