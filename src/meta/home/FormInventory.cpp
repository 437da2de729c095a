/*
 * Fills the inventory from the store whenever it opens, and changes places with the home menu.
 * OnEnableInVentory does all the drawing and only reads stored values, so it can be called again
 * to refresh.
 */
#include "meta/home/FormInventory.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/fighters/FighterRules.h"
#include "meta/home/FormMenuHome.h"
#include "meta/skins/Skin.h"

namespace hf {

void FormInventory::Open() {
    FormBase::Open();
    OnEnableInVentory();
    Sounds().PlaySound(Sfx::kClick);
    ManagerUIHome::current->formMenuHome->Close();
}

void FormInventory::Close() {
    FormBase::Close();
    Sounds().PlaySound(Sfx::kClick);
    ManagerUIHome::current->formMenuHome->Open();
}

void FormInventory::OnEnableInVentory() const {
    const auto held = [](const std::string& key) { return std::to_string(StoredInt{key}.Get()); };
    // Each entry pairs a store key with its label, so another counter needs only another entry.
    for (const auto& [key, label] : count) label->text = held(key);
    for (int i = 0; i < kFighterCount; ++i) {
        fighters[i]->color = OwnsFighter(i) ? kWhite : colorDark;
        fightersSkin[i]->color = ClassPlayerPreft::kSkinOwned[i].Get() == 1 ? kWhite : colorDark;
        // Shows pieces held over pieces needed, such as "3/10". The first number is not capped, so
        // it can exceed the second.
        fightersSetPuzzle[i]->text = held(Skin::Of(i).tenManhSkin) + "/" + std::to_string(Skin::Of(i).somanhcanthiet);
    }
}

}  // namespace hf
