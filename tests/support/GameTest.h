#pragma once

#include <functional>
#include <string>

#include "core/state/ClassPlayerPreft.h"
#include "support/EngineTest.h"

namespace hf {

// Runs the real scenes without a window, in English. Write the store first, and then enter a scene.
class GameTest : public EngineTest {
protected:
    void SetUp() override;

    // The begin scene, as when the program starts. The cover lifts 8.5 s later.
    static void ColdStart();
    // The home scene, as on a return from play: with the menus open, unless the store asks for something else. A store
    // with no progress is given one cleared level, since a new player would be sent straight into play.
    static void EnterHome();
    // The gameplay scene, which starts what "typePlay" and "mandangchon" name.
    static void EnterGameplay();

    // Steps until the condition holds; false if it does not within the time.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 60.f);
    // Taps the button that is bound to "Class.Operation[:argument]". False if no finger can reach one.
    static bool Press(const std::string& operation);
};

}  // namespace hf
