/*
 * Shows a unit's hit points as the filled part of an image.
 */
#include "bosses/Controler_heart_image.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {

void Controler_heart_image::FindImage() {
    if (!myimage) myimage = object.Find<Image>();
}

void Controler_heart_image::Set() {
    FindImage();
    myimage->fillAmount = 1.f;
}

void Controler_heart_image::SetHealthOnCollision(float this_heart1) {
    FindImage();
    // With 120 full hit points, 30 left fill a quarter. Full ones of 0 would divide by zero.
    if (myimage && done->OriginalHealth != 0.f) myimage->fillAmount = this_heart1 / done->OriginalHealth;
}

}  // namespace hf
