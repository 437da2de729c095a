/*
 * Runs a session wave by wave. An entry method sets the wave count and builds the first record,
 * BeginWave queues the title and the wave's actors, and a routine starts them. When the live units
 * or the stream run out, Advance ends the wave and, going by the stored play type, builds the next
 * one or shows the victory. The steps share noOfWaveOfThisLevel: before a build it is the record
 * ID to look for, from 0, and after it the current wave's number, from 1. The entry methods don't
 * reset it, so Default has to come before them.
 */
#include "waves/WaveManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/texts/PopupPaper.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "session/Done_GameController.h"
#include "session/fighter/PlayerControll.h"
#include "session/hud/FormInGame.h"
#include "session/hud/UIGameplayManager.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/Controler_Alpha.h"
#include "waves/DataEndlessLevel.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"
#include "waves/WaveBuilder.h"
#include "waves/levels/ImportXMLTest.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr StoredInt kWavesOfNewestLevel = Stored::kQuest[3];

constexpr float kRush = 15.f;
constexpr int kLastLevel = kCampaignLevelCount - 1;

// The list is emptied first, since stopping an actor can lead back to it.
void StopAndDrop(std::vector<Ref<IMethorInGame>>& actors) {
    for (const auto& actor : std::exchange(actors, {})) {
        if (actor) actor->Stop();
    }
}

// The level tables hold their records by value, and the endless ones share theirs.
const auto& Record(const auto& record) { return record; }
template <class T>
const T& Record(const std::shared_ptr<T>& record) {
    return *record;
}

}  // namespace

void WaveManager::OnCreate() { RegisterSingle(Current, *this); }

void WaveManager::OnUpdate() {
    // `t` grows by 0.2 a second, so the fall from 15 to 1 takes five seconds: after 2.5 of them
    // `t` is 0.5 and the speed is 8.
    if (isMove) {
        t += Time::Delta() * 0.2f;
        speedBgrInCreedNewGame = Lerp(kRush, 1.f, t);
    }
    if (PlayerControll::isRun) {
        // The touch is stored, so that BeginWave starts the later waves by itself; clearing the
        // request keeps OnUpdate from restarting the actors in each frame.
        kTouch.Set(kTouched);
        PlayerControll::isRun = false;
        thuchien();
    }
}

Ref<Type_Of_Wave> WaveManager::Formation(int number) const {
    return number >= 1 && number <= kFormationCount ? formations[number] : nullptr;
}

// --- The ways into a session

void WaveManager::Default() {
    StopAndDrop(Controller->listIMethorInGamePlayerShoot);
    noOfWaveOfThisLevel = 0;
    countWaveOfThisLevel = 0;
    EndWave();
}

void WaveManager::SetUpCampaign() { SetUpAllWaveOnLevel(*dataLevelCampaign); }

void WaveManager::SetUpWaveBoss_TestBoss_Challenger() { SetUpAllWaveOnLevel(*dataLevelBoss); }

void WaveManager::SetWaveDesignLevel() { SetUpAllWaveOnLevel(*TESTLEVEL); }

void WaveManager::SetUpAllWaveOnLevel(const DataLevel& table) {
    const int level = Stored::mandangchon.Get();
    if (level >= std::ssize(table.infomationlevel)) return;
    countWaveOfThisLevel = table.infomationlevel.at(level).GetCountWave();
    isFirst = true;
    SetUpWave(table);
}

void WaveManager::SetUpWaveEndL(DataEndlessLevel& pool) {
    countWaveOfThisLevel = kEndlessWaves;
    isFirst = true;
    SetUpWaveEndless(pool);
}

void WaveManager::SetWaveTestFighter() {
    countWaveOfThisLevel = Xml_TestFighter->infomationlevel.at(0).GetWaveEachLv();
    isFirst = true;
    SetUpWaveFighter();
}

// --- Building a wave

// Hands `build` the record whose `ID` is the next. When there is none, that is the first of the last wave's kind.
template <class Level, class Build>
void WaveManager::SetUpNextWave(const Level& level, Build build) {
    // With a repeated ID the last match counts, and Boss is searched after the other kinds. With
    // no match `index` stays 0, and at() throws if that kind's list is empty.
    std::size_t index = 0;
    const auto search = [&](const auto& records, TypeWave kind) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (Record(records[i]).ID != noOfWaveOfThisLevel) continue;
            _typeWave = kind;
            index = i;
        }
    };
    search(level.basic, TypeWave::BasicWave);
    search(level.meteorite, TypeWave::MeteoriteWave);
    search(level.Boss, TypeWave::BossWave);

    ++noOfWaveOfThisLevel;
    spdlog::debug("Wave {} of {}", noOfWaveOfThisLevel, countWaveOfThisLevel);
    switch (_typeWave) {
        case TypeWave::BasicWave: build(Record(level.basic.at(index))); break;
        case TypeWave::MeteoriteWave: build(Record(level.meteorite.at(index))); break;
        case TypeWave::BossWave: build(Record(level.Boss.at(index))); break;
    }
    if (isFirst) ShowParameter();
}

void WaveManager::SetUpWave(const DataLevel& table) {
    SetUpNextWave(table.infomationlevel.at(Stored::mandangchon.Get()), [this](const auto& record) {
        if (_typeWave != TypeWave::BossWave && PlayType::IsDaily(Stored::typePlay.Get())) return;
        titleText->SetStringNameLv(noOfWaveOfThisLevel, countWaveOfThisLevel);
        BeginWave(WaveBuilder(*this).ForLevel(record));
    });
}

void WaveManager::SetUpWaveEndless(const DataEndlessLevel& pool) {
    SetUpNextWave(pool.infoLevelRandom, [this](const auto& record) {
        titleText->stringTitleLevel =
            fmt::format("{}{}: {}", PopupPaper::Current->WAVE, record.ID + 1, Tr(record.Name));
        BeginWave(WaveBuilder(*this).ForEndless(record));
        Stored::typePlay.Set(PlayType::kEndless);
    });
}

void WaveManager::SetUpWaveFighter() {
    SetUpNextWave(Xml_TestFighter->infomationlevel.at(0), [this](const auto& record) {
        titleText->SetStringNameLv(noOfWaveOfThisLevel - 1, countWaveOfThisLevel);
        BeginWave(WaveBuilder(*this).ForTryOut(record));
        Stored::typePlay.Set(PlayType::kTryOut);
    });
}

// --- Running it

void WaveManager::BeginWave(const std::vector<Ref<IMethorInGame>>& actors) {
    // The title must be entry 0, because the routine gives that entry the long wait of a first
    // wave.
    listMethor = {titleText};
    listMethor.insert(listMethor.end(), actors.begin(), actors.end());
    if (kTouch.Get() == kTouched) {
        thuchien();
    } else {
        // The first touch will start it.
        spdlog::debug("Error here");
    }
}

void WaveManager::thuchien() {
    if (!object.IsActiveInHierarchy()) return;
    actorRoutine.Stop();
    actorRoutine = StartRoutine(SpawInfomationLevel());
}

Routine WaveManager::SpawInfomationLevel() {
    // Goes by index and reads the size anew, so a list that is emptied while an actor starts ends
    // the loop instead of leaving a stale iterator.
    for (std::size_t i = 0; i < listMethor.size(); ++i) {
        if (const Ref<IMethorInGame> actor = listMethor[i]) actor->RunIMethorInGame();
        float wait = TIME_DELAY_METHOR;
        // In a first wave the title runs at 0 s, the next actor at 5 s (7 in the last level) and
        // the one after it a second later; in later waves all are 1 s apart.
        if (i == 0 && isFirst) {
            speedBgrInCreedNewGame = kRush;
            t = 0.f;
            isMove = true;
            wait = Stored::mandangchon.Get() == kLastLevel ? 7.f : 5.f;
        }
        co_await Seconds(wait);
    }
}

void WaveManager::ShowParameter() {
    UIGameplayManager& hud = *ManagerUIIngame::current->uiGameplayManager;
    hud.SetMode();
    hud.UpdatetxtLevel_title(PopupPaper::Current->Level1 + std::to_string(Stored::mandangchon.Get() + 1));
    StartRoutine(DelayShowParameterCampaign(3.f));
}

Routine WaveManager::DelayShowParameterCampaign(float delay) {
    co_await Seconds(delay);
    ManagerUIIngame::current->uiGameplayManager->Open();
}

void WaveManager::RunInstead(const std::function<std::vector<Ref<IMethorInGame>>(WaveBuilder&)>& build) {
    // Off the list first, or the last of them would clear the wave.
    for (const auto& unit : std::exchange(infoWave->ListDone, {})) {
        if (!unit) continue;
        unit->Stop();
        unit->object.Destroy();
    }
    EndWave();
    WaveBuilder builder(*this);
    listMethor = build(builder);
    // Walks a copy, since an actor's start may end the wave and empty listMethor. Unlike the
    // routine, this doesn't test the entries, so `build` must return no null ones.
    for (const auto& actor : std::vector(listMethor)) actor->RunIMethorInGame();
}

// --- Going on

void WaveManager::TruEnemy() {
    if (!Controller->Game_state) return;
    // While the stream still runs, an empty list is only a gap between units. The count prevents a
    // second victory: after the last of 5 waves Advance raises the number from 5 to 6, and the
    // test fails from then on.
    if (infoWave->ListDone.empty() && noOfWaveOfThisLevel <= countWaveOfThisLevel &&
        !instantiateMeteoriteControll->isRunUpdate)
        SetNextWaveInfoWave();
    if (const Ref<Text> counter = ManagerUIIngame::current->formInGame->HackDeBug)
        counter->text = std::to_string(infoWave->ListDone.size());
}

void WaveManager::SetNextWaveInfoWave() {
    infoWave->sothutu = noOfWaveOfThisLevel - 1;
    Advance(infoWave->sothutu);
}

void WaveManager::SetNextWaveMeteorite() {
    instantiateMeteoriteControll->sothutu = noOfWaveOfThisLevel - 1;
    // Has to come before Advance, which can start the next wave at once: after it, the call would
    // kill that wave's tweens too.
    Tween::KillAll();
    Advance(instantiateMeteoriteControll->sothutu);
}

void WaveManager::Advance(int cleared) {
    // Comes before the build, which fills listMethor anew; after it, this would stop the new wave.
    EndWave();
    const int playType = Stored::typePlay.Get();
    // With 5 waves, `cleared` is 4 after the last and brings the victory, while 3 builds the
    // record with ID 4. Boss play ends after one wave, whatever the count.
    if (playType == PlayType::kBoss || cleared >= countWaveOfThisLevel - 1) {
        // The endless record counts the waves before the current one.
        ++noOfWaveOfThisLevel;
        Controller->ShowVictory();
    } else if (playType == PlayType::kTryOut) {
        SetUpWaveFighter();
    } else if (playType == PlayType::kEndless) {
        Controller->QuestOfEndless(cleared);
        SetUpWaveEndless(*DataEndlessLevel::Current);
    } else if (playType == PlayType::kCampaign) {
        if (Stored::mandangchon.Get() == Stored::LevelName.Get()) kWavesOfNewestLevel.Add(1);
        SetUpWave(*dataLevelCampaign);
    }
}

void WaveManager::EndWave() {
    actorRoutine.Stop();
    StopAndDrop(listMethor);
    isMove = false;
    isFirst = false;
    speedBgrInCreedNewGame = 1.f;
    // A start request left over from this wave would make OnUpdate begin the next one's actors
    // again.
    PlayerControll::isRun = false;
}

}  // namespace hf
