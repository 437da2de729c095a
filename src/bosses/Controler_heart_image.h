#pragma once

#include "engine/scene/Component.h"

namespace hf {

class Done_DestroyByContact;
class Image;

// A unit's health bar. It sits on the filled image, two levels below the holder that the unit shows and hides.
class Controler_heart_image : public Component {
public:
    // The object's own image when it is not set.
    Ref<Image> myimage;
    // The unit whose health it shows.
    Ref<Done_DestroyByContact> done;

    // Fills the bar.
    void Set();
    // Shows hit points as a share of the unit's full ones.
    void SetHealthOnCollision(float this_heart1);

    void OnCreate() override { FindImage(); }

private:
    void FindImage();
};

}  // namespace hf
