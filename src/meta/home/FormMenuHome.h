#pragma once

#include <vector>

#include "core/screens/FormBase.h"
#include "engine/draw/Picture.h"

namespace hf {

class Controller_Each_Quest;
class Text;

// The hub from which every other home screen is reached.
class FormMenuHome : public FormBase {
public:
    // The daily raid's icon, and its two looks.
    Ref<Image> DailyRaidBoss;
    Picture Lock, UnLock;
    // The shop's badges during a sale, and the percentage.
    Ref<Object> SaleOff, SALE;
    Ref<Text> percent;
    // The countdowns of the free page, and the badge that says one has run out.
    Ref<Text> Time1, Time2;
    Ref<Object> note;
    // The quest entries: achievements, and the three main daily tasks.
    std::vector<Ref<Controller_Each_Quest>> QuestsType1, QuestsType2;
    // What the red dot watches: the claim marks of the achievements' entries, and those of the main daily tasks'
    // entries, which count only while their entry shows.
    std::vector<Ref<Object>> Get1, Get2;
    // The red dot on the achievements button, and what it found last.
    Ref<Object> chamdo;
    bool Check1_achie = false, Check2_daily = false;
    // The entries that come and go: subscription, donation, offers with their mark, and the 30-day pack.
    Ref<Object> btnSubScription, ButonDonate_Menu, BtnAllOfferHome, notifiCheckOffer, GOLDEN_PACK;
    // The fighter sale's entry, its picture for each slot of the sale, and its countdown.
    Ref<Object> BTN_Sale_Fighter;
    std::vector<Ref<Object>> iconSale;
    Ref<Text> TimeLeftSale;

    // Also opens the pop-ups that are due.
    void Open() override;

    // Goes to the level map, and from there to endless mode if that was asked for.
    void AutoSelect() const;
    void OpenShopIAP(int noOfShop) const;
    void OpenAchievement();
    void OpenEachOffer() const;
    void OpenGoldernPack();
    void OpenSaleFighter() const;
    void ShowDonate() const;
    void ShowBtnDonate_Menu() const;
    void SetProgressForAllQuest() const;
    void CheckToShowNotificationAchievement();

private:
    void SetSaleState() const;
    void OpenDuePopups();
    void ShowVersionUpdate() const;
};

}  // namespace hf
