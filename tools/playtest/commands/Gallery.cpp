#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "core/screens/FormBase.h"
#include "core/screens/ManageUIAllScene.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"

namespace hf::playtest {
namespace {

// Long enough for a pop-up to spring in, and for a closing one to fade out.
constexpr float kOpening = 1.f, kClosing = 1.f;

// These leave the scene, so they can be seen only on the way to another.
bool LeavesTheScene(const std::string& name) { return name == "FormLoadScene" || name == "DestroyLoading"; }

// Opens and closes a screen as its callers do: the gift of thanks shows its current step, and the offers their first.
void Show(FormBase& form) {
    if (auto* donate = dynamic_cast<FormDonate*>(&form)) return donate->ShowDonate();
    if (auto* offers = dynamic_cast<FormOffer*>(&form)) return offers->Show1(0);
    form.Open();
}

void Hide(FormBase& form) {
    if (auto* donate = dynamic_cast<FormDonate*>(&form)) return donate->CloseDonate();
    if (auto* offers = dynamic_cast<FormOffer*>(&form)) return offers->CloseAll();
    form.Close();
}

// Those two show without being opened.
bool Shows(FormBase& form) {
    const bool shownAlone = dynamic_cast<FormDonate*>(&form) || dynamic_cast<FormOffer*>(&form);
    return form.isOpened || (shownAlone && form.IsShown());
}

std::string Overflows() {
    std::string faults;
    for (const Text* label : VisibleLabels()) {
        if (label->Overflows()) faults += (faults.empty() ? "'" : "; '") + WithoutTags(label->text) + "'";
    }
    return faults;
}

// Closes every screen that is open and not named, and tells whether there was one.
bool CloseAllBut(const std::vector<std::string>& kept) {
    bool closed = false;
    for (FormBase* form : Scene::FindAll<FormBase>() | std::views::reverse) {
        if (!Shows(*form) || std::ranges::count(kept, ClassName(typeid(*form)))) continue;
        Hide(*form);
        closed = true;
    }
    return closed;
}

// Opens each screen of the scene in turn, over what shows now, and draws it to FOLDER/Class.png, or nowhere for "-".
// It closes what the screen opened before the next, and fails at the end, naming every screen with a label that
// overflows.
const Command gallery("gallery FOLDER", [](Session& session, const Words& words) {
    // "-" draws nothing, and only checks the labels.
    const std::filesystem::path folder = words.Text(0);
    const bool draws = folder != "-";
    if (draws) std::filesystem::create_directories(folder);
    std::map<std::string, FormBase*> forms;
    for (FormBase* form : Scene::FindAll<FormBase>()) forms.emplace(ClassName(typeid(*form)), form);

    const int scene = Scene::Index();
    const auto before = OpenScreens();
    std::set<const FormBase*> shownBefore;
    for (const FormBase* form : Scene::FindAll<FormBase>()) {
        if (form->IsShown()) shownBefore.insert(form);
    }
    Answer drawn = Answer::array();
    std::string faults;
    for (const auto& [name, form] : forms) {
        if (LeavesTheScene(name)) continue;
        if (!std::ranges::count(before, name)) {
            Show(*form);
            session.Wait(kOpening);
        }
        if (Scene::Index() != scene) throw std::runtime_error(name + " left the scene");
        if (draws) session.Draw().Capture().SavePng(folder / (name + ".png"));
        drawn.push_back(name);
        if (const std::string overflows = Overflows(); !overflows.empty()) {
            faults += (faults.empty() ? "" : "; ") + name + ": " + overflows;
        }
        // Closes what this screen opened, the top first, and what closing it opened.
        for (int round = 0; round < 3 && CloseAllBut(before); ++round) session.Wait(kClosing);
        // Some screens show others without opening them, and some hide what showed before without closing it: each
        // screen's object is put back as it was, without what opening or closing would start. The currency bar goes
        // back too, which some screens move down and only their buttons move back.
        for (FormBase* other : Scene::FindAll<FormBase>()) {
            const bool wanted = shownBefore.contains(other);
            if (other->IsShown() != wanted) other->object.SetActive(wanted);
        }
        if (const auto* shared = ManageUIAllScene::current.Get(); shared && shared->formTitleCoinAndGem) {
            shared->formTitleCoinAndGem->ResetPosCurrency();
        }
    }
    if (!faults.empty()) throw std::runtime_error("labels overflow in " + faults);
    return Answer{{"screens", drawn}};
});

}  // namespace
}  // namespace hf::playtest
