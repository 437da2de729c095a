#include <algorithm>

#include "../Command.h"
#include "../Widgets.h"
#include "core/screens/FormBase.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "engine/scene/Scene.h"

namespace hf::playtest {
namespace {

const Command screens("screens", [](Session&, const Words&) { return Answer{{"screens", OpenScreens()}}; });

// A screen may belong to a scene that is yet to load, so any name that looks like a class's is taken for one.
const Condition screenIsOpen([](const std::string& name) -> Condition::Test {
    if (name.empty() || name[0] < 'A' || name[0] > 'Z') return {};
    return [name] { return std::ranges::count(OpenScreens(), name) > 0; };
});

const Condition atHome("home", [] { return Scene::Index() == int(TypeScene::HomeScene); });
const Condition inGameplay("gameplay", [] { return Scene::Index() == int(TypeScene::GameplayScene); });

// A short cut for looking at a screen; a player's way to it is `press`.
const Command open("open SCREEN", [](Session&, const Words& words) {
    for (FormBase* form : Scene::FindAll<FormBase>()) {
        if (ClassName(typeid(*form)) != words.Text(0)) continue;
        form->Open();
        return Answer{};
    }
    throw std::runtime_error("this scene has no " + words.Text(0));
});

const Command language("language en|vi", [](Session&, const Words& words) {
    ClassPlayerPreft::SetLanguage.Set(words.Choice(0, {"en", "vi"}));
    if (PopupPaper::Current) PopupPaper::Current->UpdateLanguage();
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
