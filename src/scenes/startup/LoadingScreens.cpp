/*
 * Builds three loading screens: the opening title, the cover over the home scene while it starts,
 * and the form shown when scenes change. The first two share AddTitle, and the last two share
 * AddProgress. On the cover a TimedFill moves the bar by the clock, while the form is given the
 * bar to move itself. AddHomeEntry needs stage.home, and looks for PopupPaper under the root, so
 * the texts should be added before it.
 */
#include "core/startup/DestroyLoading.h"
#include "core/startup/FormLoadScene.h"
#include "core/startup/OnDiableLoad.h"
#include "core/startup/PanelLoadingBegin.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalLabel.h"
#include "core/texts/PopupPaper.h"
#include "engine/base/Random.h"
#include "engine/draw/Particles.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/TitleArt.h"

namespace hf {
namespace {

// The tips are named Tip0 to Tip4, so a new one needs the next number and a higher count here.
constexpr int kTipCount = 5;

// Fills a bar over a fixed time.
class TimedFill : public Component {
public:
    // The time is a divisor, so it must be above zero.
    TimedFill(Ref<Image> bar, float seconds) : bar(bar), seconds(seconds) {}

    // With 5 seconds and a frame of 0.02, each frame adds 0.004 and the bar is full after 250
    // frames. The clamp then holds it at 1.
    void OnUpdate() override { bar->fillAmount = Clamp01(bar->fillAmount + Time::Delta() / seconds); }

private:
    Ref<Image> bar;
    float seconds;
};

// Shows the tips in turn, from any one of them.
class Tips : public Component {
public:
    void OnEnable() override { StartRoutine(Cycle()); }

private:
    Routine Cycle() {
        // Taken from the same object, so this component belongs on a label.
        auto& label = object.Get<LocalTextFormLanguage>();
        // Has no end condition. A start at 3 shows 3, 4, 0, 1, 2 and goes round again.
        for (int tip = Random::looks.Range(0, kTipCount);; tip = (tip + 1) % kTipCount) {
            // The name is set before ChangeLanguage, so that the refresh picks up the new tip.
            label.name = "Tip" + std::to_string(tip);
            label.ChangeLanguage();
            // Hands control back to the frame. Without it the loop would never return.
            co_await Seconds(3.8f);
        }
    }
};

void AddRushingStars(Object& screen) {
    auto& stars = AddNode(screen).object.Add<Particles>();
    stars.pictures = {"title/streak"};
    stars.burst = 10;
    stars.rate = 22.f;
    stars.loop = stars.realTime = stars.followsObject = true;
    stars.area = {720.f, 1800.f};
    stars.lifetime = {0.6f, 1.1f};
    stars.speed = {500.f, 1100.f};
    stars.direction = {270.f};
    stars.size = {0.4f, 1.f};
}

// The bar with its caption, clear of the consent form that a first start shows at the bottom, and a tip.
Widget<Image> AddProgress(Object& screen) {
    // Only the bar is returned, as the caption and the tips need nothing from the caller.
    auto& caption = AddLabel(screen, {}, Style::Heading).Bottom(0.f, 408.f).object.Add<LocalizedText>();
    caption.key = "Loading";
    caption.isHaveSpecial2 = true;
    AddLabel(screen, "Tip0", Style::Body, {620.f, 84.f}).FontSize(28.f).Bottom(0.f, 160.f).With<Tips>();
    return AddProgressBar(screen, {540.f, 42.f}, Hue::Gold).Bottom(0.f, 354.f);
}

// The begin scene and the cover have the same sky and logo, so that the switch between them does not show.
Widget<> AddTitle(Object& screen) {
    AddSky(screen);
    AddRushingStars(screen);
    AddPicture(screen, "title/planet").Bottom(0.f, 170.f);
    const auto title = AddNode(screen).At(0.f, 400.f);
    AddGlow(title, 760.f, Color::Hex(0x9a3cf0, 0.8f));
    AddPicture(title, "title/logo");
    // Returned so that the caller can animate the logo. The begin screen pops it in, while the
    // cover leaves it still, as it is already on show.
    return title;
}

}  // namespace

void AddPanelLoadingBegin(Stage& stage) {
    const auto screen = AddNode(stage.screens).Fill();
    AddTitle(screen).With<PopIn>(0.1f);
    auto& begin = screen.object.Add<PanelLoadingBegin>();
    begin.AFobject = stage.attribution;
}

void AddHomeEntry(Stage& stage) {
    // Switched off before the component is added, so that its fields can be filled in before it is
    // enabled.
    auto& entry = stage.root.AddChild("HomeEntry").SetActive(false).Add<OnDiableLoad>();
    entry.controller = stage.controller;
    entry.GetManagerUiHome = stage.home;
    entry.object.Add<FirstScreens>();

    auto& cover = AddScreen<DestroyLoading>(stage);
    // Up from the very first frame, so that the bare scene never shows.
    cover.object.SetActive(true);
    cover.Load2 = entry;
    stage.home->panelDestroyLoading = cover;
    if (auto* texts = stage.root.FindInChildren<PopupPaper>()) {
        texts->cover = cover;
    } else {
        // With no PopupPaper to hand the cover to, the flag is set here.
        cover.IsNext3 = true;
    }

    // The wiring above is needed in both cases, so this comes after it and skips only the looks:
    // the cover is then plain sky, without logo, hens or bar.
    if (ClassPlayerPreft::ReloadFormScene2.Get() == 1) {
        AddSky(cover.object);
        return;
    }
    AddTitle(cover.object);
    const auto cast = AddNode(cover.object).With<PopIn>();
    AddTitleHen(cast, "rust", {-225.f, 150.f}, 1.f, 2.2f);
    AddTitleHen(cast, "white", {0.f, 200.f}, 0.72f, 2.7f);
    AddTitleHen(cast, "slate", {228.f, 140.f}, 0.92f, 1.9f);
    AddClimbingShip(cast, -30.f, 0.85f);
    const Ref<Image> bar = AddProgress(cover.object);
    // The sum of the cover's own two waits, so the bar keeps pace if either is changed.
    cover.object.Add<TimedFill>(bar, cover.kSecondsBeforeAd + cover.kSecondsAfterAd);
}

void AddFormLoadScene(Stage& stage) {
    auto& form = AddScreen<FormLoadScene>(stage);
    stage.shared->formLoadScene = form;
    AddSky(form.object);
    AddRushingStars(form.object);
    AddPicture(form.object, "title/logo").At(0.f, 410.f).Scale(0.7f);
    AddClimbingShip(form.object, 70.f, 1.1f);
    form.LoadingBar = AddProgress(form.object);
    // Pairs of time and fill, rising in both. The bar is at 0.45 after 0.3 of the time, then
    // slows, reaching 0.7 at 0.65.
    form.curve.keys = {{0.f, 0.f}, {0.3f, 0.45f}, {0.65f, 0.7f}, {1.f, 1.f}};
}

}  // namespace hf
