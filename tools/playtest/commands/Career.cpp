#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FormFighter.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"
#include "session/hud/FormMiniShop.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf::playtest {
namespace {

namespace Stored = ClassPlayerPreft;

// What a player presses to get on, whenever it shows, before anything else: the consent, tutorials, greetings, offers,
// and the ways out of a session. The career goes home after each session, to shop.
constexpr std::array kWaysOn{
    "ConsentForm.Answer:1",
    // The free revive of the tutorial is taken; any other is refused.
    "TutorialSaveMe.ReSpawByTutorial",
    "Done_GameController.TuChoiHoiSinh",
    "PanelGiftEndGame.OnClickNoThanks",
    "TutorialNextLevel.NextLevel",
    "TutorialReplay.Replay_",
    "TutorialUpgrade.Upgrade",
    "TutorialManagerHome.PowerFirst",
    "TutorialManagerHome.LimitFirst",
    "TutorialManagerHome.PressBackTutorial",
    "TutorialManagerHome.Start_",
    "FormRate5Star.Close",
    "ScripUnLockBossAndEndLessMode.OkBoss",
    "ScripUnLockBossAndEndLessMode.OkEndless",
    "FormDailyGift.BeforeDisableDaily",
    "FormEarnGift.ClickOK",
    "FormEarnGiftEachDay.Close",
    "HouseAdScreen.Skip",
    "FormSaleFighter.Close",
    "FormAllButon.Home",
};
// When nothing above shows for a while, a screen that the career has no use for is closed: by an operation that starts
// with one of these, or is one of those.
constexpr std::array<std::string_view, 2> kWayOutStarts{"Close", "Back"};
constexpr std::array<std::string_view, 4> kWaysOut{"DonBuyDonate", "No", "OnClickNoThanks", "Skip"};

bool IsWayOut(std::string_view handler) {
    const std::string_view method = OperationOf(handler);
    return std::ranges::any_of(kWayOutStarts, [&](std::string_view start) { return method.starts_with(start); }) ||
           std::ranges::count(kWaysOut, method) > 0;
}
constexpr float kLook = 0.5f, kIdleSeconds = 3.f, kStallMinutes = 20.f;

// The boosters that a losing player buys for the next try, the dearest last: a bullet level, a shield, a life.
constexpr std::array kBoostersToBuy{BoosterType::B, BoosterType::Shield, BoosterType::Life};
// A booster is bought only while the purse keeps this many times its price.
constexpr int kBoosterReserve = 2;

bool HasButton(const std::vector<ReachableButton>& buttons, std::string_view operation) {
    return std::ranges::any_of(buttons, [&](const ReachableButton& each) {
        return std::ranges::count(each.button->handlers, operation, &Handler::name) > 0;
    });
}

struct Row {
    int level = 0, tries = 0;
    float seconds = 0.f;
    int coins = 0, gems = 0;
    // The fighters owned, and the highest power among them.
    int fighters = 0, power = 0;
    // The wave, from 1, in which each lost try ended.
    std::vector<int> losses;
    // The waves of those tries that the career left, the fighter trapped above a formation.
    std::vector<int> left;
};

class Career {
public:
    Career(Session& played, int lastLevel, int chosenDifficulty, int triesAllowed)
        : session(played), last(lastLevel), difficulty(chosenDifficulty), maxTries(triesAllowed) {}

    Answer Run() {
        Command::Run(session, Words("autopilot on"));
        const float begin = session.Seconds();
        while (const auto level = NextLevel()) {
            if (row.level != *level) row = Row{.level = *level};
            if (row.tries >= maxTries) {
                // The level that it gave up on is the last row.
                stuck = true;
                rows.push_back(row);
                break;
            }
            Step();
        }
        Command::Run(session, Words("autopilot off"));
        Answer list = Answer::array();
        for (const Row& each : rows) {
            list.push_back({{"level", each.level},
                            {"tries", each.tries},
                            {"seconds", int(each.seconds)},
                            {"coins", each.coins},
                            {"gems", each.gems},
                            {"fighters", each.fighters},
                            {"power", each.power},
                            {"losses", each.losses},
                            {"left", each.left}});
        }
        return Answer{{"finished", !stuck},
                      {"levels", list},
                      {"tries", TotalTries()},
                      {"hours", (session.Seconds() - begin) / 3600.f}};
    }

private:
    // The campaign level, from 1, that the career plays next at its difficulty; none once the last is cleared.
    std::optional<int> NextLevel() const {
        for (int level = 1; level <= last; ++level) {
            if (!IsCleared(level - 1)) return level;
        }
        return std::nullopt;
    }

    bool IsCleared(int index) const {
        switch (difficulty) {
            case Difficulty::kHard: return Stored::level_name_hard(index) == 1;
            case Difficulty::kHell: return Stored::kHellClears[index].Get() == 1;
            default: return Stored::LevelName.Get() > index;
        }
    }

    int TotalTries() const {
        int tries = 0;
        for (const Row& each : rows) tries += each.tries;
        return tries;
    }

    // Plays a session out, or makes one move toward the next.
    void Step() {
        CheckTime();
        if (InGameplay() && Done_GameController::Current->Game_state) return Play();
        if (PressWayOn()) return;
        const auto buttons = ReachableButtons();
        if (!InGameplay()) {
            if (HasButton(buttons, "FormMiniShop.StartPlay")) return Start();
            const std::string onMap = "ChosenLvByRayCast.TapLevel:" + std::to_string(row.level);
            if (std::ranges::count(OpenScreens(), "FormCampaign") > 0) {
                // The map scrolls to the level, which something may cover for a while.
                try {
                    Tap(onMap);
                } catch (const std::runtime_error&) {
                }
                return session.Wait(1.f);
            }
            if (HasButton(buttons, "FormMenuHome.AutoSelect")) return hasShopped ? ChooseLevel() : Shop();
        }
        if (session.Seconds() - idleSince > kIdleSeconds) CloseSomething(buttons);
        session.Wait(kLook);
    }

    // Fails on a session, or a way between two, that lasts too long.
    void CheckTime() {
        if (session.Seconds() - stillSince < kStallMinutes * 60.f) return;
        std::vector<std::string> reachable;
        for (const ReachableButton& each : ReachableButtons()) {
            for (const Handler& handler : each.button->handlers) reachable.push_back(handler.name);
        }
        const std::string where =
            InGameplay()
                ? fmt::format(" in wave {} ({}, {})", WaveManager::Current->noOfWaveOfThisLevel,
                              Show(Command::Run(session, Words("state"))), Show(Command::Run(session, Words("units"))))
                : std::string();
        throw std::runtime_error(
            fmt::format("level {} stood still{} for {} minutes; the last presses were {}; the open screens are {}, and "
                        "the buttons {}",
                        row.level, where, kStallMinutes, Show(pressed), Show(OpenScreens()), Show(reachable)));
    }

    void Tap(const std::string& operation) {
        Press(session, operation);
        pressed.push_back(operation);
        if (pressed.size() > 12) pressed.erase(pressed.begin());
    }

    // Presses the first of the ways on that shows, and tells whether there was one.
    bool PressWayOn() {
        const auto buttons = ReachableButtons();
        for (const char* operation : kWaysOn) {
            if (!HasButton(buttons, operation)) continue;
            // One that slides in may move under the finger; it is tried again.
            try {
                Tap(operation);
            } catch (const std::runtime_error&) {
            }
            idleSince = session.Seconds();
            session.Wait(kLook);
            return true;
        }
        return false;
    }

    void Play() {
        const int level = Stored::mandangchon.Get() + 1;
        const float begin = stillSince = session.Seconds();
        static const Condition::Test over = Condition::Find("over");
        int score = -1;
        float scoredAt = begin;
        int gaveUpIn = 0;
        while (InGameplay() && !over()) {
            CheckTime();
            const Done_GameController& controller = *Done_GameController::Current;
            if (std::exchange(score, controller.campaignScore) != controller.campaignScore)
                scoredAt = session.Seconds();
            if (IsTrapped(controller, session.Seconds() - scoredAt)) {
                gaveUpIn = WaveManager::Current->noOfWaveOfThisLevel;
                GiveUp();
                break;
            }
            // A tutorial may stop the play to point at something.
            if (!PressWayOn()) session.Wait(kLook);
        }
        if (!InGameplay() && gaveUpIn == 0) throw std::runtime_error("the session ended with no outcome");
        const bool won = gaveUpIn == 0 && Done_GameController::Current->stateWinLose == StateWinLose::Win;
        hasShopped = false;
        stillSince = session.Seconds();
        // A tutorial or a replay may have started another level than the one in hand.
        if (level != row.level) return;
        ++row.tries;
        row.seconds += session.Seconds() - begin;
        if (gaveUpIn > 0) row.left.push_back(gaveUpIn);
        if (!won) return row.losses.push_back(gaveUpIn > 0 ? gaveUpIn : WaveManager::Current->noOfWaveOfThisLevel);
        // The reward is paid as the results come up.
        for (const float shown = session.Seconds() + 20.f; session.Seconds() < shown; session.Wait(kLook)) {
            if (std::ranges::count(OpenScreens(), "FormAllButon") > 0) break;
        }
        rows.push_back(row);
        CountPurse();
    }

    // Dodging can leave the ship above a formation that it can't fly back through, where no shot can reach it; and the
    // pilot won't dive under hens that have settled low, or go after one at the very edge. A boss gives no score for
    // its hits, so only height tells there.
    bool IsTrapped(const Done_GameController& controller, float secondsSinceScoring) {
        constexpr float kHighUp = 1.5f, kPatience = 60.f;
        if (!controller.Game_state || secondsSinceScoring <= kPatience) return false;
        if (controller.fighter->Position().y > kHighUp) return true;
        const auto& units = WaveManager::Current->infoWave->ListDone;
        return std::ranges::none_of(units, [](const auto& unit) { return unit && unit->isBoss; });
    }

    // What a player does there: leaves the level from the pause screen, and tries it again.
    void GiveUp() {
        Tap("UIGameplayManager.Pause");
        session.Wait(kLook);
        Tap("FormPause.HomeBtn");
        for (const float limit = session.Seconds() + 30.f; InGameplay(); session.Wait(kLook)) {
            if (session.Seconds() > limit) throw std::runtime_error("the pause screen did not lead home");
        }
    }

    void CountPurse() {
        Row& won = rows.back();
        won.coins = Stored::gold.Get();
        won.gems = Stored::gem.Get();
        for (int fighter = 0; fighter < kFighterCount; ++fighter) {
            if (!OwnsFighter(fighter)) continue;
            ++won.fighters;
            won.power = std::max(won.power, Stored::GetPower(fighter));
        }
        fmt::print(
            stderr, "career: level {:2}  {:2} {}  {:5.0f} s  {:7} coins  {:4} gems  {} fighters, power {:2}  {}{}\n",
            won.level, won.tries, won.tries == 1 ? "try " : "tries", won.seconds, won.coins, won.gems, won.fighters,
            won.power, won.losses.empty() ? "" : "lost in waves " + fmt::format("{}", fmt::join(won.losses, " ")),
            won.left.empty() ? "" : fmt::format(", left in {}", fmt::join(won.left, " ")));
    }

    void CloseSomething(const std::vector<ReachableButton>& buttons) {
        for (const ReachableButton& each : buttons) {
            for (const Handler& handler : each.button->handlers) {
                if (!IsWayOut(handler.name)) continue;
                Tap(std::string(handler.name));
                idleSince = session.Seconds();
                return;
            }
        }
        if (session.Seconds() - idleSince > 10.f * kIdleSeconds) {
            throw std::runtime_error("the career found no way on; the open screens are " + Show(OpenScreens()));
        }
    }

    void Shop() {
        Tap("FormFighter.Open");
        session.Wait(kLook);
        // The first visit has a tutorial, which ends at home.
        while (PressWayOn()) continue;
        if (std::ranges::count(OpenScreens(), "FormFighter") == 0) return;
        // Upgrades first, since they stay; then a new fighter, whose drops come in play.
        while (true) {
            if (const auto step = CheapestStep()) {
                const auto& [fighter, track] = *step;
                const UpgradeTrack ladder(fighter, track);
                const int before = ladder.Level();
                ShowFighter(fighter);
                Tap(track == Track::Power ? "FormFighter.Upgrade_power" : "FormFighter.Upgrade_limitlv");
                session.Wait(kLook);
                if (ladder.Level() == before) throw std::runtime_error("an upgrade that the purse covers was not made");
            } else if (const auto fighter = FighterForSale()) {
                ShowFighter(*fighter);
                Tap("FormFighter.BuyByGold");
                session.Wait(kLook);
                if (!OwnsFighter(*fighter)) throw std::runtime_error("a fighter that the purse covers was not sold");
            } else {
                break;
            }
        }
        Tap("FormFighter.Close");
        session.Wait(1.f);
        hasShopped = true;
    }

    void ChooseLevel() {
        Tap("FormMenuHome.AutoSelect");
        session.Wait(1.f);
    }

    void ShowFighter(int fighter) {
        if (ManagerUIHome::current->formFighter->indexChooseFighter == fighter) return;
        Tap("FormFighter.ChosenPlayer:" + std::to_string(fighter));
        session.Wait(kLook);
    }

    // The first fighter that is for sale, and that the purse covers.
    static std::optional<int> FighterForSale() {
        for (int fighter = 0; fighter < kFighterCount; ++fighter) {
            const InfoFighter& record = FighterData::Records().at(std::size_t(fighter));
            if (OwnsFighter(fighter) || Stored::LevelName.Get() < LevelToBuyFighter(fighter)) continue;
            if ((record.isBuyByGem ? Stored::gem : Stored::gold).Get() >= record.priceGold) return fighter;
        }
        return std::nullopt;
    }

    // The open upgrade step that the purse covers, and that costs the least.
    static std::optional<std::pair<int, Track>> CheapestStep() {
        std::optional<std::pair<int, Track>> cheapest;
        int lowest = 0;
        for (int fighter = 0; fighter < kFighterCount; ++fighter) {
            if (!OwnsFighter(fighter)) continue;
            for (const Track track : {Track::Power, Track::Limit}) {
                const UpgradeTrack ladder(fighter, track);
                if (ladder.IsMaxed() || !ladder.IsGateOpen()) continue;
                const int price = ladder.Price();
                if ((ladder.CostsGems() ? Stored::gem : Stored::gold).Get() < price) continue;
                // Gems are scarce, so a gem step waits until no coin step is left.
                const int cost = ladder.CostsGems() ? price + 1'000'000 : price;
                if (cheapest && cost >= lowest) continue;
                cheapest = std::pair{fighter, track};
                lowest = cost;
            }
        }
        return cheapest;
    }

    void Start() {
        if (difficulty != Stored::difficulty.Get()) {
            Tap("FormMiniShop.DifficultySetting:" + std::to_string(difficulty));
            session.Wait(kLook);
        }
        if (difficulty != Stored::difficulty.Get()) {
            throw std::runtime_error(fmt::format("level {} is locked at difficulty {}", row.level, difficulty));
        }
        // A player takes boosters into a level that has beaten them.
        if (row.tries > 0) {
            for (const BoosterType booster : kBoostersToBuy) TakeBooster(booster);
        }
        Tap("FormMiniShop.StartPlay");
        session.Wait(kLook);
    }

    void TakeBooster(BoosterType booster) {
        const int number = int(booster);
        if (Stored::GetBoosterUse(booster) == 1) return;
        const bool inStock = Stored::kBoosterStock[number].Get() > 0;
        const int price = ManagerUIHome::current->formMiniShop->prices.at(std::size_t(number));
        if (!inStock && Stored::gold.Get() <= kBoosterReserve * price) return;
        Tap("FormMiniShop.Kiemtraquadangco2:" + std::to_string(number));
        session.Wait(kLook);
        if (!inStock) Tap("FormMiniShop.ResetPanelBuyMiniYes");
        session.Wait(kLook);
    }

    Session& session;
    const int last, difficulty, maxTries;
    std::vector<Row> rows;
    Row row;
    bool stuck = false, hasShopped = false;
    float idleSince = 0.f, stillSince = 0.f;
    std::vector<std::string> pressed;
};

// Writes the store of a player who owns every fighter at the top of both ladders, and has cleared the campaign at each
// difficulty below this one.
void Veteran(int difficulty) {
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        if (!OwnsFighter(fighter)) GrantOwnership(fighter);
        Stored::SetPower(fighter, UpgradeTrack(fighter, Track::Power).MaxLevel());
        Stored::SetLimitLv(fighter, UpgradeTrack(fighter, Track::Limit).MaxLevel());
    }
    if (difficulty == Difficulty::kNormal) return;
    Stored::LevelName.Set(std::max(Stored::LevelName.Get(), kCampaignLevelCount));
    int stars = kCampaignLevelCount;
    for (int level = 0; level < kCampaignLevelCount && difficulty == Difficulty::kHell; ++level, ++stars) {
        if (Stored::level_name_hard(level) == 0) Stored::Setlevel_name_hard(level);
    }
    Stored::Star_Campaign.Set(std::max(Stored::Star_Campaign.Get(), stars));
}

const Command career("career LEVELS [DIFFICULTY] [maxed]", [](Session& session, const Words& words) {
    constexpr int kTriesAllowed = 30;
    const int levels = std::clamp(words.Int(0), 1, kCampaignLevelCount);
    const int difficulty = words.Count() > 1 ? words.Choice(1, {"normal", "hard", "hell"}) : Difficulty::kNormal;
    if (words.Count() > 2 && words.Choice(2, {"maxed"}) == 0) Veteran(difficulty);
    return Career(session, levels, difficulty, kTriesAllowed).Run();
});

}  // namespace
}  // namespace hf::playtest
