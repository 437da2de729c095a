#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Components that change other objects when their own is shown or hidden.
namespace hf {

class Image;

// Hides a group while its own object shows.
class TransformMainMenu2 : public Component {
public:
    std::vector<Ref<Object>> another;
    bool isSetOnEnable = false, isSetOnDiable = false;

    void Close() const;
    void OnEnable() override { Close(); }
    void OnDisable() override;
};

// Shows a group one object a frame, and hides it again with its own object.
class TransfomerMainMenu : public Component {
public:
    std::vector<Ref<Object>> btn;
    bool IsEnable = true, isDisAble = true;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ON_OFF() const;
};

// When it is hidden, hands its own image's picture to two others.
class SetImageAfterVictory : public Component {
public:
    Ref<Image> image, image2;

    void OnDisable() override;
};

}  // namespace hf
