/*
 * Ties the medium-rectangle ad to the screens that want it: each one registers itself when enabled
 * and asks for the ad, and the last one to be disabled has it taken down. Other screens can hide
 * the ad while they are open, through switches of their own. The manager also rotates promoted
 * games, with a stored mark per game telling whose turn has passed.
 */
#include "services/ads/MrecManager.h"

#include <algorithm>

#include "core/state/StoredKey.h"
#include "core/util/ActionHelper.h"
#include "core/util/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Links.h"
#include "services/ads/Vek_Ad.h"

namespace hf {
namespace {

// Screens are also disabled while the game shuts down, when the facade may be gone.
void ShowMrec() {
    if (Vek_Ad::Current) Vek_Ad::Current->ShowMRec();
}

constexpr StoredFlags kGameShown{"NameGameMrec"};

}  // namespace

void ObjectMrec::OnEnable() {
    if (MrecManager::instance) MrecManager::instance->AddMrec(*this);
    // On the pause screen even a wait of no length would never end.
    if (delayShowMrec <= 0.f) return ShowMrec();
    StartRoutine(ActionHelper::StartAction(ShowMrec, delayShowMrec));
}

void ObjectMrec::OnDisable() {
    if (!MrecManager::instance) return;
    MrecManager::instance->RemoveMrec(*this);
    // Counted after the removal, since this screen's own entry would otherwise keep the count
    // above zero and the ad on screen.
    if (MrecManager::instance->GetCountListMrec() == 0) ActionHelper::DestroyMrec();
}

void ConfigStateMrec::OnEnable() {
    if (isOff_MrecWhen_Show) ActionHelper::DestroyMrec();
}

void ConfigStateMrec::OnDisable() {
    if (isOn_MrecWhen_Hide) ShowMrec();
}

bool NewGameMrec::IsShow() const { return kGameShown[id].Get(); }

void NewGameMrec::SetIsShow(bool shown) const { kGameShown[id].Set(shown); }

void NewGameMrec::DownLoadNow() const { OpenWebPage(urlGame); }

void MrecManager::OnCreate() { RegisterSingle(instance, *this); }

void MrecManager::AddMrec(ObjectMrec& obj) {
    // InitMrec may add a screen that OnEnable has already added, so duplicates are refused and the
    // count stays a number of distinct screens.
    if (!CheckContaintsMrec(obj)) listObjectMrec.push_back(obj);
}

void MrecManager::RemoveMrec(ObjectMrec& obj) { std::erase(listObjectMrec, Ref<ObjectMrec>(obj)); }

bool MrecManager::CheckContaintsMrec(ObjectMrec& obj) const {
    return std::ranges::count(listObjectMrec, Ref<ObjectMrec>(obj)) > 0;
}

void MrecManager::ClearObjectMrec() {
    ActionHelper::DestroyMrec();
    listObjectMrec.clear();
}

void MrecManager::InitMrec(Text& txtNameGame, Image& imgGame, ObjectMrec& objMrec) {
    AddMrec(objMrec);
    const int index = GetIdGameShow();
    if (index < 0) return;
    // Kept as a copy, which DownLoadNow later opens without looking at the list again.
    newGameShow = listNewGame[index];
    txtNameGame.text = newGameShow.nameGame;
    imgGame.picture = newGameShow.iconGame;
    if (imgGame.picture) imgGame.object.SetSize(imgGame.picture.Size());
}

void MrecManager::DownLoadNow() const { newGameShow.DownLoadNow(); }

int MrecManager::GetIdGameShow() const {
    if (listNewGame.empty()) return -1;
    auto next = std::ranges::find(listNewGame, false, &NewGameMrec::IsShow);
    // All games have had their turn, so the marks are cleared and the pass restarts. Three games
    // come up as 0, 1, 2 and then 0 again.
    if (next == listNewGame.end()) {
        for (const NewGameMrec& game : listNewGame) game.SetIsShow(false);
        next = listNewGame.begin();
    }
    next->SetIsShow(true);
    return int(next - listNewGame.begin());
}

}  // namespace hf
