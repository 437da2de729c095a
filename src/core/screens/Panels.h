#pragma once

#include "core/screens/FormBase.h"

// Two screens with no behaviour, which others show by activating their objects.
namespace hf {

// Tells of the VIP levels after a purchase.
class PanelIntroduceVip : public FormBase {};

// Covers the shop while a purchase is in progress.
class PanelLoadingBuyIAP : public FormBase {};

}  // namespace hf
