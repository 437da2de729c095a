#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "core/screens/FormBase.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace hf::playtest {
namespace {

// Long enough for a pop-up to spring in, and for a closing one to fade out.
constexpr float kOpening = 1.f, kClosing = 0.8f;

// These leave the scene, so they can be seen only on the way to another.
bool LeavesTheScene(const std::string& name) { return name == "FormLoadScene" || name == "DestroyLoading"; }

std::string Overflows() {
    std::string faults;
    for (const Text* label : VisibleLabels()) {
        if (label->Overflows()) faults += (faults.empty() ? "'" : "; '") + WithoutTags(label->text) + "'";
    }
    return faults;
}

// Opens each screen of the scene in turn, over what shows now, and draws it to FOLDER/Class.png. It closes what the
// screen opened before the next, opens again what it closed, and fails at the end, naming every screen with a label
// that overflows.
const Command gallery("gallery FOLDER", [](Session& session, const Words& words) {
    const std::filesystem::path folder = words.Text(0);
    std::filesystem::create_directories(folder);
    std::map<std::string, FormBase*> forms;
    for (FormBase* form : Scene::FindAll<FormBase>()) forms.emplace(ClassName(typeid(*form)), form);

    const int scene = Scene::Index();
    const auto before = OpenScreens();
    Answer drawn = Answer::array();
    std::string faults;
    for (const auto& [name, form] : forms) {
        if (LeavesTheScene(name)) continue;
        if (!std::ranges::count(before, name)) {
            form->Open();
            session.Wait(kOpening);
        }
        if (Scene::Index() != scene) throw std::runtime_error(name + " left the scene");
        session.Draw().Capture().SavePng(folder / (name + ".png"));
        drawn.push_back(name);
        if (const std::string overflows = Overflows(); !overflows.empty()) {
            faults += (faults.empty() ? "" : "; ") + name + ": " + overflows;
        }
        // Closes what this screen opened, the top first.
        bool closed = false;
        for (FormBase* other : Scene::FindAll<FormBase>() | std::views::reverse) {
            const std::string otherName = ClassName(typeid(*other));
            if (!other->isOpened || std::ranges::count(before, otherName)) continue;
            other->Close();
            closed = true;
        }
        // And opens again what it closed of what showed before.
        for (const auto& [otherName, other] : forms) {
            if (!std::ranges::count(before, otherName) || other->isOpened) continue;
            other->Open();
            closed = true;
        }
        if (closed) session.Wait(kClosing);
    }
    if (!faults.empty()) throw std::runtime_error("labels overflow in " + faults);
    return Answer{{"screens", drawn}};
});

}  // namespace
}  // namespace hf::playtest
