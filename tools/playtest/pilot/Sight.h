#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/contacts/Collider.h"

namespace hf::playtest {

// A circle in steady motion. Long things are chains of these.
struct Blip {
    Vec2 position{}, velocity{};
    float radius = 0.f;
    // How much the pilot wants it: a target dead, a prize collected.
    float worth = 0.f;

    Vec2 At(float seconds) const { return position + velocity * seconds; }
};

struct View {
    std::vector<Blip> dangers, targets, prizes;
};

// The pilot's eyes. Like a human's, they report late, and the mind makes up for it by assuming that things fly on.
class Sight {
public:
    static constexpr int kDelaySteps = 12;

    // Call once a step.
    void Watch();
    // The field as it was `kDelaySteps` ago, carried forward to the present.
    View Recall() const;

private:
    // Gives each point the velocity at which it has come from the last step.
    void Note(Component& thing, const std::vector<Vec2>& points, float radius, float worth, std::vector<Blip>& into);
    void NoteShape(Collider& collider, float worth, std::vector<Blip>& into);

    std::deque<View> views;  // Oldest first.
    // Where things were in the last step, and are in this one.
    std::unordered_map<const Component*, std::vector<Vec2>> lastTracks, tracks;
};

}  // namespace hf::playtest
