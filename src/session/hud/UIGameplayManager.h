#pragma once

#include <string>

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// The heads-up display.
class UIGameplayManager : public FormBase {
public:
    Ref<Text> txtLife, txtPower, txtWave, _scoreText, txtCoinBonus;
    // The lines of the levels with waves, and those of the boss fights.
    Ref<Object> gridCampaign, gridBoss;
    Ref<Text> txtLevel_title, time;
    Ref<Text> txtLevel_titleBoss, CombatPower, txtModeBoss;
    // The buttons of the shield and the rocket booster.
    Ref<Object> newKhien, newTenlua;
    Ref<Object> PauseBtn;

    void Open() override;
    void Close() override;
    // Opens it with the lines of the stored play type.
    void SetMode();
    // Resets it for a new session, and sets the starting lives.
    void Default();

    void UpdateLife(int lives) const;
    void UpdateScore(int score) const;
    void UpdateCoinBonus(int coins) const;
    void UpdatePower(const std::string& text) const;
    void UpdatetxtLevel_title(const std::string& text) const;
    void UpdatetxtLevel_titleBoss(const std::string& text) const;
    void UpdateTime(const std::string& text) const;

    // The titles of each play type.
    void SetCampaign() const;
    void SetEndless() const;
    void SetTestFighter() const;
    void SetBoss() const;
    void SetDailyChalenger() const;

    // The buttons.
    void Pause() const;
    void SpawRocket() const;
    void UseShield() const;
    void HackWin() const;
};

}  // namespace hf
