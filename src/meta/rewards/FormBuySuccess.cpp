/*
 * Sets the translated message: 0 gives "Youbought", any other number gives the thanks for
 * feedback.
 */
#include "meta/rewards/FormBuySuccess.h"

#include "core/texts/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace hf {

void FormBuySuccess::SetText(int no) const {
    textBuySuccess->text = Tr(no == 0 ? "Youbought" : "thankForYourFeedBack");
}

}  // namespace hf
