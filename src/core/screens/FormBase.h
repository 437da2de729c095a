#pragma once

#include <vector>

#include "core/state/GameTypes.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace hf {

class Done_GameController;
class Image;

// The base of every screen. There is no stack: screens open and close one another through the registries.
class FormBase : public Component {
public:
    // The dark backdrop, if there is one.
    Ref<Image> imgFrameBlack;
    Ref<Done_GameController> controller;
    // True from `Open` until `Close` has hidden the screen.
    bool isOpened = false;
    // With a backdrop, `Close` fades it and hides the screen 0.6 s of game time later. `Open` does not call that off,
    // so clear this on a screen that may be closed and reopened at once.
    bool isDelayClose = true;
    // Hidden while the screen is open.
    std::vector<Ref<Object>> ListObjectHideOnShow;
    // A delayed close has begun.
    Signal<> fadingOut;

    // Overrides of these three call them.
    virtual void Open();
    // Does nothing while the screen is not showing.
    virtual void Close();
    void OnCreate() override;
    void OnDisable() override;

    // The object's own flag, which is also set while the screen fades out or a parent is hidden.
    bool IsShown() const { return object.IsActive(); }
    static TypeScene NameScene();
    static void PlaySoundClick();
    // Hides the finished session's result screen, or shows it again, for a screen that covers it.
    void SetStateWinLose(bool isOpen) const;

private:
    void Hide();
    Routine FadeBackdrop();
    Routine HideAfterFade();
    void ShowHiddenObjects(bool shown) const;
};

}  // namespace hf
