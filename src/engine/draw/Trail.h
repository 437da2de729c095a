#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace hf {

// A ribbon that narrows and fades behind a moving object. It starts empty at each enable.
class Trail : public Drawable {
public:
    float lifetime = 0.3f;
    float width = 0.1f;
    Picture picture;

    void Clear();

    void OnEnable() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        float time;
    };

    std::vector<Mark> marks;  // Oldest first.
};

}  // namespace hf
