/*
 * Holds the scene recipes, the roots of the current scene and of the kept objects, and the
 * destroyed objects that wait to be freed. `Load` and `Prepare` only note the next scene, so hooks
 * can call them without losing the tree they run in. `SwitchIfDue` makes the change once
 * activation is allowed, and leaves the kept root alone.
 */
#include "engine/scene/Scene.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace hf {
namespace {

struct Recipe {
    std::string name;
    std::function<void(Object&)> build;
};

std::map<int, Recipe> recipes;
int currentIndex = -1;
std::optional<int> nextIndex;
bool heldBack = false;
Ref<Object> sceneRoot;
Ref<Object> keptRoot;
std::vector<Object*> buried;

}  // namespace

void Scene::Register(int index, std::string name, std::function<void(Object&)> build) {
    // Registering an index again replaces its recipe.
    recipes[index] = {std::move(name), std::move(build)};
}

void Scene::Prepare(int index) {
    if (!recipes.contains(index)) throw std::out_of_range("there is no scene " + std::to_string(index));
    nextIndex = index;
    heldBack = true;
}

void Scene::AllowActivation() { heldBack = false; }

void Scene::Load(int index) {
    Prepare(index);
    AllowActivation();
}

void Scene::Load(std::string_view name) {
    for (const auto& [index, recipe] : recipes) {
        if (recipe.name == name) return Load(index);
    }
    throw std::out_of_range("there is no scene " + std::string(name));
}

int Scene::Index() { return currentIndex; }

const std::string& Scene::Name() {
    static const std::string kNone;
    return currentIndex < 0 ? kNone : recipes.at(currentIndex).name;
}

Object& Scene::NewRoot(std::string name) {
    auto* root = new Object(std::move(name));
    root->activeInHierarchy = true;
    return *root;
}

// While a root is being destroyed it is still the root: what its hooks spawn goes down with it.
Object& Scene::Root() {
    if (sceneRoot == nullptr) sceneRoot = NewRoot("Scene");
    return *sceneRoot;
}

Object& Scene::KeptRoot() {
    if (keptRoot == nullptr) keptRoot = NewRoot("Kept");
    return *keptRoot;
}

// The object keeps its world pose, and from then on a scene switch doesn't destroy it.
void Scene::Keep(Object& object) { object.SetParent(&KeptRoot()); }

int Scene::ObjectCount() { return objectCount; }

void Scene::Bury(Object& destroyed) { buried.push_back(&destroyed); }

void Scene::FreeDestroyed() {
    // The list is swapped out first, so anything buried during the deletes goes to a new one.
    for (Object* object : std::exchange(buried, {})) delete object;
}

void Scene::Unload(Ref<Object>& root) {
    if (root) root->Destroy();
    root = nullptr;
}

void Scene::SwitchIfDue() {
    if (!nextIndex || heldBack) return;
    Unload(sceneRoot);
    FreeDestroyed();

    // Emptied before the build, so a `Load` made by the new scene's recipe or hooks stays noted
    // for the next switch.
    currentIndex = *std::exchange(nextIndex, std::nullopt);
    Object& root = Root();
    root.name = Name();
    // As in `BuildChild`, hooks are held back until the recipe has put the whole scene together.
    root.activeInHierarchy = false;
    root.assembling = true;
    Errors::Guard(&root, [&] { recipes.at(currentIndex).build(root); });
    root.FinishAssembly();
    // By now the new scene's creation and enable hooks have run.
    loaded.Emit();
}

void Scene::Clear() {
    Unload(sceneRoot);
    Unload(keptRoot);
    Unload(sceneRoot);  // The kept objects' hooks may have asked for a root again.
    FreeDestroyed();
    currentIndex = -1;
    nextIndex.reset();
}

}  // namespace hf
