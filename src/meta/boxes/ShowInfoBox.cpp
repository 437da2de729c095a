/*
 * Lists the drop rates of one kind, asking the same bag that its panel draws from.
 */
#include "meta/boxes/ShowInfoBox.h"

#include <fmt/format.h>

#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/OpenLuckyBox.h"

namespace hf {

void ShowInfoBox::Show(int kind) {
    Open();
    ShowOnly(arrObjectTitle, kind);
    OpenLuckyBox& box = *ManagerUIHome::current->formLuckyBox->LuckyBox.at(kind);
    for (int slot = 0; slot < kBoxSlots; ++slot) {
        const float percent = box.Bag().Percent(slot);
        // Tests the share before rounding, so a slot at 0.3 percent keeps its row although its
        // text reads 0%.
        eachPresents[slot].row->SetActive(percent != 0.f);
        eachPresents[slot].count->text = "+" + Grouped(box.kind.Reward(slot).amount);
        eachPresents[slot].percent->text = fmt::format("{}%", RoundToInt(percent));
    }
}

}  // namespace hf
