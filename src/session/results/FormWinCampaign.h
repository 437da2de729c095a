#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// STAND-IN
class FormWinCampaign : public FormBase {
public:
    Ref<Object> TextWordRank;
    Ref<Object> btnWorldRank;
    Ref<Object> SymbolAds;
    Ref<Text> TextTimeLeftSaleX2Coin;
    void X2CoinByVideoAllOption() {}
    void EndShowX2Coin() {}
    void Updatetotal_victory(const std::string& /*value*/, int /*Mode*/) {}
    void UpdateTxtCoin(int /*value*/) {}
    void SettxtFirst(int /*gem*/) {}
    void X2AllEndGame(int /*tiencong*/, int /*BonusCoin*/) {}
    void OnRewardAdcallback() {}
};

}  // namespace hf
