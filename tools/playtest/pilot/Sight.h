#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "Field.h"
#include "engine/contacts/Collider.h"

namespace hf::playtest {

// The pilot's eyes. Like a human's, they report late, and the mind makes up for it by assuming that things fly on.
class Sight {
public:
    // It reacts after a fifth of a second, and remembers a second more.
    static constexpr int kDelaySteps = 12, kMemorySteps = 60;

    // Call once a step.
    void Watch();
    // The field as it was `kDelaySteps` ago, carried forward to the present.
    View Recall() const;

private:
    // Puts a copy of `kind` at each point, with the motion that has brought it there from the last step.
    void Note(Component& thing, const std::vector<Vec2>& points, const Blip& kind, std::vector<Blip>& into);
    void NoteShape(Collider& collider, Blip kind, std::vector<Blip>& into);
    // The lasers of a boss, and the lines that warn of them.
    void NoteLasers(const Object& boss, std::vector<Blip>& into);

    std::deque<View> views;  // Newest first.
    // Where things were in the last step, and are in this one.
    std::unordered_map<const Component*, std::vector<Blip>> lastTracks, tracks;
};

}  // namespace hf::playtest
