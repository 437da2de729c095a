#pragma once

#include "core/screens/FormBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hf {

// Shows one gift, at its picture's own size. No scene holds one at present.
class PanelGetGift : public FormBase {
public:
    Ref<Image> imgGift;
    Ref<Text> txtValueGift;

    void Show() { Open(); }
    void Hide() { Close(); }
    void ShowPanel(Picture sprGift, const std::string& strValueGift) {
        Show();
        imgGift->picture = sprGift;
        imgGift->object.SetSize(sprGift.Size());
        txtValueGift->text = strValueGift;
    }
};

}  // namespace hf
