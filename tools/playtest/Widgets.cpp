/*
 * Looks at the live object tree to tell what a player could see and press, and presses buttons by
 * the name of their handler. The queries walk active objects only, the kept root before the
 * scene's. Press searches all buttons instead, so that it can say why one is out of reach, and
 * then scrolls, taps and checks that the click arrived. FrontScreen keeps state between drawn
 * frames to tell which screen opened last.
 */
#include "Widgets.h"

#include <algorithm>

#include "Session.h"
#include "core/screens/FormBase.h"
#include "core/state/GameTypes.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace hf::playtest {
namespace {

// Most of a scene is hidden screens and idle pools, which this walk skips.
template <class T>
void CollectActive(const Object& object, std::vector<T*>& found) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.IsActive()) return;
    // An object's own components go before its children's, which gives the tree order that callers
    // rely on.
    for (const auto& component : object.Components()) {
        if (auto* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
    }
    for (const Object* child : object.ChildrenInPlace()) CollectActive(*child, found);
}

template <class T>
std::vector<T*> FindActive() {
    std::vector<T*> found;
    CollectActive(Scene::KeptRoot(), found);
    CollectActive(Scene::Root(), found);
    return found;
}

std::string GroundName(int scene) {
    switch (TypeScene(scene)) {
        case TypeScene::BeginScene: return "begin";
        case TypeScene::HomeScene: return "home";
        case TypeScene::GameplayScene: return "play";
    }
    return "scene";
}

bool Responds(const Button& button) { return button.interactable && button.Responds(); }

// These are everywhere, and no way on for a player.
bool IsDevelopersDoor(const Button& button) {
    return std::ranges::any_of(button.handlers, [](const Handler& handler) {
        return handler.name.starts_with("FormHack.HackL") || handler.name.starts_with("Vek_DevControl.");
    });
}

bool IsVisible(const Text& label) {
    if (!label.IsLive() || label.text.empty() || label.color.a <= 0.f) return false;
    const Object& object = label.object;
    if (object.WorldScale().x == 0.f || object.WorldScale().y == 0.f) return false;
    const Rect box = object.WorldRect();
    // Starts at the label's own object, since a group or mask there counts too. One transparent
    // group or one mask that the label lies wholly outside is enough to hide it.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Find<Group>(); group && group->alpha <= 0.f) return false;
        if (above->Find<Mask>() && !above->WorldRect().Overlaps(box)) return false;
    }
    return Rect{-Screen::HalfField(), Screen::HalfField()}.Overlaps(box);
}

// Brings an object into the scroll views around it, as a finger would by dragging.
void ScrollTo(Session& session, const Object& target) {
    // Goes on past the first scroll view, because views may be nested and each may need to move.
    for (const Object* above = target.Parent(); above; above = above->Parent()) {
        auto* view = above->Find<ScrollView>();
        if (!view || !view->content || !target.IsWithin(*view->content)) continue;
        if (auto* pager = dynamic_cast<Pager*>(view)) {
            int page = 0;
            for (const Object* child : view->content->ChildrenInPlace()) {
                if (target.IsWithin(*child)) pager->GoTo(page, false);
                // Pages count active children only: with A active, B inactive and C active, C is
                // page 1.
                if (child->IsActive()) ++page;
            }
        } else {
            view->Reveal(target);
        }
    }
    // The step lets the game take in the new position, but it may also destroy the target; callers
    // must check their reference afterwards.
    session.Step();
}

void TapAndConfirm(Session& session, Ref<Button> button, Vec2 pixel, const std::string& operation) {
    // A button that moves or is covered between the press and the release misses the tap.
    const std::string probe = "playtest probe";
    // Shared with the probe, which may outlive this call.
    const auto clicked = std::make_shared<bool>(false);
    button->handlers.insert(button->handlers.begin(), Handler{probe, {button, [clicked] { *clicked = true; }}});
    session.Tap(pixel);
    // The tap may have destroyed the button, and its handlers with it.
    if (button) std::erase_if(button->handlers, [&](const Handler& handler) { return handler.name == probe; });
    if (!*clicked) throw std::runtime_error("the tap missed " + operation + ", which changed under the finger");
}

std::string WhatCovers(const Button& button) {
    const Touchable* cover = Pointer::At(Screen::ToPixel(button.object.WorldRect().Centre()));
    return cover ? "is covered by " + cover->object.Describe() : "is off the screen";
}

}  // namespace

std::string_view OperationOf(std::string_view handler) {
    const auto dot = handler.find('.'), colon = handler.find(':');
    if (dot == std::string_view::npos) return {};
    // For "ConsentForm.Answer:1" the dot is at 11 and the colon at 18, so 18 - 11 - 1 = 6
    // characters are kept: "Answer". Without a colon, the rest of the name is kept.
    return handler.substr(dot + 1, colon == std::string_view::npos ? colon : colon - dot - 1);
}

bool InGameplay() { return Scene::Index() == int(TypeScene::GameplayScene); }

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    for (const FormBase* screen : FindActive<FormBase>()) names.push_back(ClassName(typeid(*screen)));
    // It is always there, unseen.
    std::erase(names, "FormHack");
    return names;
}

const FrontScreen::Front& FrontScreen::Next() {
    ++frame;
    std::vector<const FormBase*> open;
    for (const FormBase* screen : FindActive<FormBase>()) open.push_back(screen);
    std::erase_if(open, [](const FormBase* screen) { return ClassName(typeid(*screen)) == "FormHack"; });
    // The exchange stores the new scene and yields the old one. On a change, all that is open
    // becomes the ground and the history is dropped.
    if (std::exchange(scene, Scene::Index()) != Scene::Index()) {
        opened.clear();
        ground.clear();
        for (const FormBase* screen : open) ground.push_back(ClassName(typeid(*screen)));
        return front = {GroundName(scene), false};
    }
    std::map<std::string, Opened> stillOpen;
    for (std::size_t place = 0; place < open.size(); ++place) {
        const std::string name = ClassName(typeid(*open[place]));
        // A ground screen that closes and opens again is still ground until the scene changes.
        if (std::ranges::find(ground, name) != ground.end()) continue;
        const auto known = opened.find(name);
        // A screen that stayed open keeps its first record. One missing from a drawn frame loses
        // it, and counts as newly opened when it returns.
        stillOpen[name] =
            known != opened.end() ? known->second : Opened{frame, place, bool(open[place]->imgFrameBlack)};
    }
    opened = std::move(stillOpen);
    const auto last = std::ranges::max_element(opened, {}, [](const auto& entry) {
        // The latest frame wins, then the lowest place: places 2 and 5 opened in frame 8 give (8,
        // -2) and (8, -5), so place 2 is in front. The cast makes the place signed; negated
        // unsigned, it would wrap and put place 0 last.
        return std::pair(entry.second.frame, -std::ptrdiff_t(entry.second.place));
    });
    front = last == opened.end() ? Front{GroundName(scene), false} : Front{last->first, last->second.backdrop};
    return front;
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> reachable;
    for (Button* button : FindActive<Button>()) {
        if (!Responds(*button) || IsDevelopersDoor(*button)) continue;
        if (const auto pixel = button->ReachablePixel()) reachable.push_back({button, *pixel});
    }
    return reachable;
}

std::vector<Text*> VisibleLabels() {
    auto labels = FindActive<Text>();
    std::erase_if(labels, [](const Text* label) { return !IsVisible(*label); });
    return labels;
}

void Press(Session& session, const std::string& operation) {
    std::string problem = "is bound to no button";
    // References rather than pointers, because scrolling steps the game and a candidate may vanish
    // meanwhile.
    std::vector<Ref<Button>> candidates;
    for (Button* button : Scene::FindAll<Button>()) {
        if (std::ranges::find(button->handlers, operation, &Handler::name) == button->handlers.end()) continue;
        if (Responds(*button)) {
            // "is disabled" outranks "is hidden", whatever order the buttons come in.
            candidates.emplace_back(button);
        } else if (problem != "is disabled") {
            problem = button->IsLive() ? "is disabled" : "is hidden";
        }
    }
    // The first round takes a button that is already in reach, so nothing is scrolled without
    // need. The second scrolls to each candidate that lies in a scroll view.
    for (const bool scroll : {false, true}) {
        for (const Ref<Button>& button : candidates) {
            if (scroll && button && button->object.FindInParents<ScrollView>()) ScrollTo(session, button->object);
            if (!button) continue;
            if (const auto pixel = button->ReachablePixel()) return TapAndConfirm(session, button, *pixel, operation);
            // A later candidate's obstacle replaces an earlier one, so the error names the last.
            problem = WhatCovers(*button);
        }
    }
    throw std::runtime_error(operation + " " + problem);
}

}  // namespace hf::playtest
