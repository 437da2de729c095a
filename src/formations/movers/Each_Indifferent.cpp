/*
 * Drops an assembly of pieces down the screen while each piece spins, slides or bobs within it.
 * Records are turned into pieces either by spawning them or by dressing existing children, and the
 * assembly's own fall carries them along. A pooled assembly also counts down its life and then
 * returns everything to the pool.
 */
#include "formations/movers/Each_Indifferent.h"

#include "engine/draw/Sprite.h"

namespace hf {

void Childr::TurnOnRotate(int motion, float speed) {
    typeOfMove = motion;
    speedRotate = speed;
}

void Childr::OnUpdate() {
    Vec2 place = object.LocalPosition();
    if (typeOfMove == kSlide || typeOfMove == kSlideAndSpin) {
        place.x -= speedRotate * Time::Delta();
        // Only on the way out, or it would tremble at the edge for ever.
        if (std::abs(place.x) > 2.f && place.x * speedRotate < 0.f) speedRotate = -speedRotate;
    }
    if (typeOfMove == kSpin || typeOfMove == kSlideAndSpin) {
        // One speed serves both motions when sliding, so the spin is multiplied by 50 to show
        // beside the slide.
        object.SetLocalRotation(z += Time::Delta() * speedRotate * (typeOfMove == kSpin ? 1.f : 50.f));
    }
    // Sets the height outright, between -2 and 2 about the parent, so the record's own y is lost.
    if (typeOfMove == kBob) place.y = 2.f * std::sin(Time::Now() * speedRotate);
    object.SetLocalPosition(place);
}

void Childr::OnDisable() {
    typeOfMove = kStill;
    object.SetLocalRotation(0.f);
}

void Each_Indifferent::SpawBorder(float FireRate) {
    // `FireRate` must be above zero. At 2 the assembly falls 2 units a second for 10 seconds, 20
    // units in all.
    Speedy = 4.f / FireRate;
    OldTimeToLive = 5.f * FireRate;
    BuildPieces();
}

void Each_Indifferent::BuildPieces() {
    const auto build = [this](const std::vector<Type_Move_Indifferent>& records, int child) {
        for (const Type_Move_Indifferent& record : records) {
            Object& piece = isRecicle ? Border.Spawn(object.Position() + record.Trans, record.Euler, &object)
                                      : object.Child(child++);
            piece.SetScale(record.Scale).Get<Sprite>().picture = record.sprite;
            piece.Get<Childr>().TurnOnRotate(record.Type, record.Speed);
        }
    };
    build(MyType, 0);
    // Without the pool, `MyType` has room for two records before both lists write to the same
    // child.
    build(TypeMove, 2);
}

void Each_Indifferent::OnEnable() {
    if (!isRecicle) BuildPieces();
}

void Each_Indifferent::OnUpdate() {
    object.Translate({0.f, -Speedy * Time::Delta()});
    if (!isRecicle || (OldTimeToLive -= Time::Delta()) > 0.f) return;
    // The pieces go back first, while they can still be reached as children of the assembly.
    for (Object* piece : object.Children()) Pool::Recycle(*piece);
    Pool::Recycle(object);
}

}  // namespace hf
