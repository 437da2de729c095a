#pragma once

#include "engine/base/Signal.h"

namespace hf {

class Object;

// The frame. It needs no window: drawing is a separate act that changes nothing.
class Engine {
public:
    // One fixed step: input and widgets, first-frame steps, updates, tweens, delayed calls, routines, bodies and
    // contacts, late updates, end-of-frame routines; then destroyed objects are freed and a scene switch is carried
    // out.
    static void Step();
    static void Run(float seconds);

    // Tells every live component that the application has lost or regained the foreground.
    static void SetApplicationPaused(bool paused);

    // The application is about to end; the store is saved once more after this.
    static inline Signal<> quitting;

    // Stands the game still behind a screen of the platform: a step then runs only the widgets and
    // the updates of `screen` and what is below it. Null ends it.
    static void SuspendAllBut(Ref<Object> screen) { foreground = screen; }
    static bool IsSuspended() { return bool(foreground); }

    // Destroys everything, kept objects included, and starts the clock anew. Registered scenes stay.
    static void Reset();

private:
    static void StepSuspended();

    static inline Ref<Object> foreground;
};

}  // namespace hf
