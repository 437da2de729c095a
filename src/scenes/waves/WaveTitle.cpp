#include "engine/tween/Ease.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/kit/Kit.h"
#include "waves/Controler_Alpha.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// The label springs up, stays for a moment, and swells as it fades. It uses no tween, since a stream's end kills all.
class TitleAnimation : public Component {
public:
    void OnEnable() override { Pose(0.f); }
    void OnUpdate() override { Pose(time + Time::Delta()); }

private:
    static constexpr float kEnter = 0.35f, kStay = 1.45f, kLeave = 0.4f;

    void Pose(float seconds) {
        time = seconds;
        const float entered = Clamp01(time / kEnter);
        const float left = Clamp01((time - kEnter - kStay) / kLeave);
        object.SetScale(0.4f + 0.6f * Eased(Ease::OutBack, entered) + 0.25f * left);
        object.Get<Text>().color.a = entered * (1.f - left);
    }

    float time = 0.f;
};

}  // namespace

void AddWaveTitle(Stage& stage) {
    const auto label = AddLabel(stage.screens, {}, Style::Title, {640.f, 150.f}).At(0, 190);
    label.object.name = "WaveTitle";
    auto& animation = label.object.Add<TitleAnimation>();
    animation.SetEnabled(false);

    auto& title = label.object.Add<Controler_Alpha>();
    title.myText = label;
    title.myani = animation;
    stage.waves->titleText = title;
}

}  // namespace hf
