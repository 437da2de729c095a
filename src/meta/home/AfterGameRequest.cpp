/*
 * Hides the currency bar on opening, brings it back on closing, and turns on the decline button
 * after a delay of 1.5.
 */
#include "meta/home/AfterGameRequest.h"

#include "core/screens/ManageUIAllScene.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {

void AfterGameRequest::Open() {
    CurrencyBar()->object.SetActive(false);
    Invoke("ShowBtnNoThanks", 1.5f, [this] { btnNoThanks->SetActive(true); });
    FormBase::Open();
}

void AfterGameRequest::Close() {
    CurrencyBar()->object.SetActive(true);
    FormBase::Close();
}

}  // namespace hf
