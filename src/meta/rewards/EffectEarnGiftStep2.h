#pragma once

#include <array>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Object.h"

namespace hf {

class Image;

// Scatters a reveal's pictures, and flies them to the currency bar. It runs on real time.
class EffectEarnGiftStep2 : public Component {
public:
    static constexpr int kCount = 6;

    // Where the pictures start, and where those go that are neither coins nor gems.
    Ref<Object> diemdau, diemcuoi;
    std::array<Ref<Image>, kCount> imgGift;
    // The last picture has landed.
    Signal<> landed;

    // Shares the six flying pictures among one to six rewards.
    void Set(const std::vector<Picture>& a) const;
    void Run();
    Vec2 GetFirstPosition() const { return diemdau->Position(); }

private:
    Vec2 TargetOf(Picture picture) const;
    void End() const;
};

}  // namespace hf
