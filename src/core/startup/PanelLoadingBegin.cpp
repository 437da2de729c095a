/*
 * Activates an optional object, raises the stored version-check flag and, after a delay, loads the
 * home scene.
 */
#include "core/startup/PanelLoadingBegin.h"

#include "core/state/ClassPlayerPreft.h"
#include "engine/scene/Scene.h"

namespace hf {

void PanelLoadingBegin::OnStart() {
    if (AFobject) AFobject->SetActive(true);
    ClassPlayerPreft::IsCheckUpdateVersion.Set(true);
    Invoke("LoadHome", timeLoadHome, LoadHome);
}

void PanelLoadingBegin::LoadHome() { Scene::Load(int(TypeScene::HomeScene)); }

}  // namespace hf
