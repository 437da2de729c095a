/*
 * Adapts a canvas weight, a position and a scale to the screen. The canvas is set at creation,
 * while the other two wait for a delay of 0.1 before they read the shared factor heSoTiLeManHinh.
 */
#include "meta/decor/ScreenFit.h"

#include "core/util/ActionHelper.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "session/Done_GameController.h"

namespace hf {

void FixResolutionCanvas::setWindowAspectRatio() const {
    const double aspect = Screen::Width() / Screen::Height();
    float& weight = object.Get<Canvas>().matchHeight;
    // An aspect of 0.625 takes Factor1016. Between 0.56 and 0.57, and above 0.75, neither line
    // applies and the canvas keeps its weight.
    if (aspect <= 0.56) weight = aspect < 0.5 ? Factor919 : aspect == 0.5 ? Factor918 : Factor916;
    if (aspect > 0.57 && aspect <= 0.75) weight = aspect <= 0.63 ? Factor1016 : aspect <= 0.67 ? Factor23 : Factor34;
}

void SetPositionscreenRatio::OnStart() {
    const auto place = [this] {
        object.SetPosition({defaultPosition * Done_GameController::heSoTiLeManHinh, object.Position().y});
    };
    StartRoutine(ActionHelper::StartAction(place, 0.1f));
}

void SetScaleByScrean::OnStart() {
    StartRoutine(ActionHelper::StartAction(
        [this] { object.SetScale(object.Scale() * Done_GameController::heSoTiLeManHinh); }, 0.1f));
}

}  // namespace hf
