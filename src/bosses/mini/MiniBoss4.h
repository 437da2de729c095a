#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/mini/MiniBoss.h"

namespace hf {

class Body;
class Image;
class Rig;

struct MiniBoss4Row {
    // The hit points, and a factor on the strength of a throw.
    float Health_first = 0.f, Force = 0.f;

    static Columns<MiniBoss4Row> Layout() {
        return {{"Health_first", &MiniBoss4Row::Health_first}, {"Force", &MiniBoss4Row::Force}};
    }
};

// Vanishes, comes back somewhere else, and throws three bullets at a time with alternate hands. A throw goes the way
// that the hand has gone since it grabbed them, so the rig's animations aim it.
class MiniBoss4 : public MiniBoss<MiniBoss4Row> {
public:
    struct Hand {
        Ref<Object> palm;
        std::array<Ref<Body>, 3> Cole;
        // Where the hand was at its last grab.
        Vec2 begin{};
    };

    Ref<Rig> Boss;
    // The right and the left hand.
    Hand tayphai, taytrai;
    // The parent of the bullets in flight.
    Ref<Object> AllBullet;
    // A factor on their spin.
    float Speed_angle = 0.f;
    // The pictures of the health bar.
    std::vector<Ref<Image>> mau;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    void HandleEvent_Twin(const std::string& event);
    void Vanish();
    void SetTouchable(bool touchable) const;
    void Grab(Hand& hand);
    void Release(const Hand& hand) const;

    // The grabs of this series, 0 to 5.
    int CountTime = 0;
    // The seconds since the last vanishing. The first comes at once.
    float CountSeconds = 12.f;
};

}  // namespace hf
