#pragma once

#include "core/screens/FormBase.h"
#include "core/state/ClassPlayerPreft.h"
#include "session/Done_GameController.h"

namespace hf {

class Text;

// STAND-IN
class UIGameplayManager : public FormBase {
public:
    Ref<Text> txtWave;
    Ref<Text> txtPower;
    Ref<Text> time;
    Ref<Object> newKhien;
    Ref<Object> newTenlua;
    Ref<Object> PauseBtn;
    void SetMode() {}
    void Default() { Done_GameController::Current->life = ClassPlayerPreft::LevelName.Get() != 0 ? 2 : 10000; }
    void UpdateLife(int /*lives*/) {}
    void UpdateScore(int /*score*/) {}
    void UpdateCoinBonus(int /*coins*/) {}
    void UpdatePower(const std::string& /*text*/) {}
    void UpdatetxtLevel_title(const std::string& /*text*/) {}
    void UpdatetxtLevel_titleBoss(const std::string& /*text*/) {}
    void UpdateTime(const std::string& /*text*/) {}
    void SetCampaign() {}
    void SetEndless() {}
    void SetTestFighter() {}
    void SetBoss() {}
    void SetDailyChalenger() {}
    void Pause() {}
    void SpawRocket() {}
    void UseShield() {}
    void HackWin() {}
};

}  // namespace hf
