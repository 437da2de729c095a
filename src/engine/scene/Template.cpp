/*
 * Builds objects from shared recipes and reuses the ones handed back. `Lend` takes from the
 * recipe's idle list first and builds only when nothing usable is left there, while `Recycle`
 * refills that list. An object's `lender`, set when it is lent and cleared on its return, leads
 * back to the right list.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace hf {
namespace {

// Idle objects wait under an inactive object of the scene, and go with it.
Object& Shelf() {
    static Ref<Object> shelf;
    if (!shelf) shelf = Scene::Root().AddChild("Pool").SetActive(false);
    return *shelf;
}

Object& Build(const std::shared_ptr<TemplateData>& data, Object* parent, const std::function<void(Object&)>& finish) {
    if (!data) throw std::logic_error("used a template that was never set");
    return (parent ? *parent : Scene::Root()).BuildChild(data->name, [&](Object& object) {
        data->build(object);
        finish(object);
    });
}

}  // namespace

Object& Pool::Make(const std::shared_ptr<TemplateData>& data, Vec2 position, float rotation, Object* parent) {
    return Build(data, parent, [&](Object& object) { object.SetPosition(position).SetRotation(rotation); });
}

Object& Pool::Lend(const std::shared_ptr<TemplateData>& data, Vec2 position, float rotation, Object* parent) {
    const auto handOut = [&](Object& object) {
        object.lender = data;
        object.SetPosition(position).SetRotation(rotation).SetActive(true);
    };
    while (data && !data->idle.empty()) {
        Object* object = data->idle.back().Get();
        data->idle.pop_back();
        // The recipe can outlive a scene, so references to idle objects that are gone are dropped
        // until a living one turns up.
        if (!object) continue;
        // Stays inactive while parent and pose change; `handOut` activates it last, with both in
        // place.
        object->SetActive(false).SetParent(parent, false);
        handOut(*object);
        return *object;
    }
    return Build(data, parent, handOut);
}

void Pool::Recycle(Object& object) {
    const auto lender = std::exchange(object.lender, nullptr);
    if (!lender || object.IsDestroyed()) return object.Destroy();
    object.SetActive(false).SetParent(&Shelf(), false);
    lender->idle.emplace_back(object);
}

}  // namespace hf
