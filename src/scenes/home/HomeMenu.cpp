#include "core/sound/SoundAndMusicController.h"
#include "engine/rig/Rig.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/calendar/FormDailyGift.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/decor/Decorations.h"
#include "meta/decor/Groups.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormInventory.h"
#include "meta/home/FormMenuHome.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/home/FormSetup.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/packs/FighterSale.h"
#include "meta/quests/Controller_Each_Quest.h"
#include "meta/shop/FormFree.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/tutorials/TutorialManagerHome.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/FormVipMenu.h"
#include "meta/wheel/FormLuckyWheel.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/TitleArt.h"
#include "services/screens/FormSubscription.h"
#include "services/screens/SuperAds.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

// A square button with its caption below it.
Widget<Button> AddEntry(Object& parent, Picture icon, const char* caption, Handler open, Hue hue = Hue::Indigo,
                        float width = 132) {
    const auto entry = AddPictureButton(parent, {}, std::move(open), {width, 134});
    AddPicture(AddPicture(entry.Face(), Hued("card", hue), {100, 100}, "Plate").At(0, 16), icon, {76, 76}, "Icon");
    AddLabel(entry.Face(), caption, Style::Value, {140, 32}).FontSize(24).Bottom(0, 20);
    return entry;
}

Widget<Image> AddEntryBadge(const Widget<Button>& entry) { return AddBadge(PartOf(entry, "Plate")); }

// The logo drops in when the home scene opens, and each of its beats has a sound: a swoop, a thud and a cluck.
void AddLogo(Object& title, const SoundAndMusicController* speaker) {
    const auto logo = AddWidget<Rig>(title, "Logo", {}, "title_logo").Scale(0.84f);
    auto& sounds = logo.object.Add<ControlerLogo>();
    sounds.skeletonGraphic = logo;
    sounds.idle = {"idle", "arrive"};
    for (const auto& [event, number] : {std::pair{"swoop", 16}, {"land", 18}, {"cluck", 22}}) {
        sounds.event1.emplace_back(event);
        sounds.sound.push_back(speaker ? speaker->audioSound.at(std::size_t(number)) : Ref<AudioSource>());
    }
}

// A hen that flies to and fro under the logo, from behind the left column to the right.
void AddFlyingHen(Object& screen) {
    const auto hen = AddWidget<Rig>(screen, "Hen", {}, "title_hen", "idle").Scale(0.85f).With<Rock>(5.f, 2.9f);
    hen->SetSkin("rust");
    hen->timeScale = 1.15f;
    hen.object.Add<Controler_Chicken_home>().y = -0.2f;
}

// A hen that flinches, flapping and flashing, for two seconds after a tap.
void AddTappableHen(Object& screen) {
    const auto hen = AddTitleHen(screen, "slate", {122, 262}, 0.7f, 2.7f);
    auto& flinch = hen.object.Add<gate>();
    flinch.trung_dan = "hit";
    flinch.binhthuong = "idle";
    AddWidget<Button>(hen, "Target", {150, 150})->Bind(OP(flinch, Busy));
}

// The planet lies on the level menu, under the home menu, so that a pop-up that stands in for the home menu still has
// the scene below its shade.
void AddScenery(Object& screen, Object& levelMenu, const SoundAndMusicController* speaker) {
    AddPicture(levelMenu, "title/planet").Bottom(0, 120).object.SetSiblingIndex(0);
    const auto title = AddNode(screen).Top(0, 200);
    AddGlow(title, 700, Color::Hex(0x9a3cf0, 0.7f));
    AddLogo(title, speaker);

    AddFlyingHen(screen);
    AddTappableHen(screen);
    AddClimbingShip(screen, 110, 0.82f);
}

void AddSideEntries(FormMenuHome& menu, const ManagerUIHome& home) {
    const auto left = AddColumn(menu.object, 12).Pin(Anchor::kLeft, 76, 36);
    const auto calendar = AddEntry(left, "icons/calendar", "MenuCalendar", OP(*home.formDailyGift, Open));
    home.formDailyGift->noteDailyGift = AddEntryBadge(calendar).Hidden();
    AddEntry(left, "icons/cards", "MenuCards", OP(*home.formCardTransform, Open));
    AddEntry(left, "icons/wheel", "MenuWheel", OP(*home.formLuckyWheel, Open));
    menu.note = AddEntryBadge(AddEntry(left, "icons/gift", "Free", OP(*home.formFree, Open)));
    menu.Time1 = home.formFree->timeCoinFree;
    menu.Time2 = home.formFree->timeGemFree;

    const auto right = AddColumn(menu.object, 12).Pin(Anchor::kRight, -76, 36);
    menu.Lock = "icons/lock";
    menu.UnLock = "icons/boss";
    menu.DailyRaidBoss = AddEntry(right, menu.UnLock, "MenuRaid", OP(*home.formDailyChallenger, Open)).Icon();
    home.control_Vipsystem->NoteVip =
        AddEntryBadge(AddEntry(right, "icons/crown", "MenuVip", OP(*home.formVipMenu, Open))).Hidden();
    AddEntry(right, "icons/video", "MenuVideos", OP(*home.formSuperAds, Open));
    menu.btnSubScription = AddEntry(right, RewardPicture("vipPoint"), "MenuPass", OP(*home.formSubscription, Init));
}

// The offers that come and go, in a row above the play button. All four fit between the side columns.
void AddOfferEntries(FormMenuHome& menu) {
    constexpr float kWidth = 108;
    const auto row = AddRow(menu.object, 1).Bottom(0, 529);
    const auto addOffer = [&](Picture icon, const char* caption, Handler open) {
        return AddEntry(row, std::move(icon), caption, std::move(open), Hue::Violet, kWidth).Hidden();
    };
    const auto offers = addOffer("icons/gems", "MenuOffers", OP(menu, OpenEachOffer));
    offers.Icon().With<controlDotTween>();
    menu.BtnAllOfferHome = offers;
    menu.notifiCheckOffer = AddEntryBadge(offers);
    menu.GOLDEN_PACK = addOffer("icons/coins", "MenuMonthPack", OP(menu, OpenGoldernPack));
    menu.ButonDonate_Menu = addOffer("icons/heart", "MenuDonate", OP(menu, ShowDonate));

    const auto sale = addOffer({}, "MenuSale", OP(menu, OpenSaleFighter));
    menu.BTN_Sale_Fighter = sale;
    sale.Icon().Hidden();
    for (const auto& slot : FighterSale::kSlots) {
        menu.iconSale.push_back(
            AddIcon(PartOf(sale, "Plate"), FighterData::Records().at(slot.fighter).Portrait(slot.isSkin), 84).Hidden());
    }
    menu.TimeLeftSale = AddSticker(sale.Face(), {}, Hue::Red, 136).Top(0, -8).Label();
}

// A quest as an entry of the menu: its first reward, its sentence and its progress, lit while it can be claimed. A tap
// leads to the quest screen, where it is claimed.
Ref<Controller_Each_Quest> AddQuestEntry(Object& strip, FormMenuHome& menu, const Goal& goal) {
    constexpr Vec2 kSize{372, 132};
    const auto entry = AddPictureButton(strip, {}, OP(menu, OpenAchievement), kSize);
    const auto plate = AddCard(entry.Face(), kSize);
    auto& quest = entry.object.Add<Controller_Each_Quest>(goal);
    quest.NoteBookGet = AddCard(plate, kSize, Hue::Violet);
    quest.withProgressWord = false;

    const auto reward = AddRewardSlot(plate, {}, 0, 88).At(-134, 0);
    quest.rewards.push_back({reward, reward.Icon(), reward.Label()});
    quest.nameQuestText = AddLabel(plate, {}, Style::Body, {200, 78}).FontSize(24).AlignLeft().At(14, 20);
    const auto bar = AddProgressBar(plate, {200, 32}).At(14, -42);
    quest.bar = bar;
    quest.bieudoImage = bar;
    quest.progressText = AddLabel(plate, {}, Style::Caption, {190, 30}).FontSize(22).Tint(kWhite).At(14, -42);

    quest.Getbtn = AddSticker(plate, "Get", Hue::Green, 100).At(134, -40);
    quest.NoteBookComplete = AddIcon(plate, "icons/tick", 56).At(150, -40);
    return quest;
}

// The three main daily tasks and then the achievements, in a strip above the play button that scrolls sideways.
void AddQuestEntries(FormMenuHome& menu) {
    const auto strip = AddScrollList(menu.object, {432, 136}, Layout::kRow, 12).Bottom(0, 386);
    for (const Goal& goal : Goal::MainTasks()) {
        menu.QuestsType2.push_back(AddQuestEntry(strip.Content(), menu, goal));
        menu.Get2.push_back(menu.QuestsType2.back()->Getbtn);
    }
    // A time goal is left to the quest screen, which alone can tell a time from none.
    for (const Goal& goal : Goal::Achievements()) {
        if (goal.IsTime()) continue;
        menu.QuestsType1.push_back(AddQuestEntry(strip.Content(), menu, goal));
        menu.Get1.push_back(menu.QuestsType1.back()->Getbtn);
    }
}

void AddBottomTiles(FormMenuHome& menu, const ManagerUIHome& home) {
    const auto row = AddRow(menu.object, 6).Bottom(0, 84);
    auto& unfolding = row.object.Add<TransfomerMainMenu>();
    const auto addTile = [&](Picture icon, const char* caption, Handler open) {
        const auto tile = AddTile(AddNode(row, {136, 140}), icon, caption, std::move(open), {136, 140});
        unfolding.btn.push_back(tile);
        return tile.Face();
    };
    const auto shop = addTile("icons/shop", "MenuShop", OP(menu, OpenShopIAP, ShopTab::kCoins));
    const auto saleOff = AddSticker(shop, Plain("%"), Hue::Red, 110).Top(0, -4).Hidden();
    saleOff.Label().Size(30, 40).At(32, 0);
    menu.percent = AddLabel(saleOff, {}, Style::Caption, {64, 40}).Tint(kWhite).AlignRight().At(-14, 0);
    menu.SaleOff = menu.SALE = saleOff;

    const auto fighters = addTile("icons/fighter", "MenuFighters", OP(*home.formFighter, Open));
    home.formFighter->NoteUpgrade.push_back(AddBadge(fighters).Hidden());
    home.tutorialManagerHome->Step1 = AddIcon(fighters, "icons/hand", 76).At(40, -6).With<Bob>(8.f, 0.9f);
    addTile(RewardPicture("CountEpicBox"), "MenuBoxes", OP(*home.formLuckyBox, Open));
    menu.chamdo = AddBadge(addTile("icons/trophy", "MenuQuests", OP(menu, OpenAchievement)));
    addTile("icons/bag", "MenuItems", OP(*home.formInventory, Open));
}

}  // namespace

void AddFormMenuLevel(Stage& stage) { stage.home->formMenuLevel = AddScreen<FormMenuLevel>(stage); }

// It lies within the level menu, and goes when that is closed.
void AddFormMenuHome(Stage& stage) {
    stage.home->formMenuHome = AddScreen<FormMenuHome>(stage.home->formMenuLevel->object);
}

void DressHomeMenu(Stage& stage) {
    const ManagerUIHome& home = *stage.home;
    FormMenuHome& menu = *home.formMenuHome;
    AddScenery(menu.object, home.formMenuLevel->object, stage.sound.Get());
    AddSideEntries(menu, home);
    AddOfferEntries(menu);
    AddQuestEntries(menu);
    AddBottomTiles(menu, home);
    // The wheel fills the screen, and the home menu goes while it shows.
    auto& wheelCovers = home.formLuckyWheel->object.Add<TransformMainMenu2>();
    wheelCovers.another = {menu.object};
    wheelCovers.isSetOnEnable = wheelCovers.isSetOnDiable = true;
    AddIconButton(menu.object, Hue::Indigo, "icons/settings", OP(*home.formSetup, Open), 80)
        .Pin(Anchor::kTopLeft, 48, -46);

    const auto play = AddNode(menu.object).Bottom(0, 246).With<Pulse>(0.03f, 1.6f);
    AddGlow(play, 520).Size(640, 260)->keepAspect = false;
    AddButton(play, Hue::Gold, "Play", OP(menu, AutoSelect), {400, 128}).Label().FontSize(64);
}

}  // namespace hf
