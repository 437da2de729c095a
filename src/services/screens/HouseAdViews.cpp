#include "services/screens/HouseAdViews.h"

#include <cmath>
#include <ranges>

#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/GameTypes.h"
#include "core/texts/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/base/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clients.h"

namespace hf {
namespace {

// An inline ad waits this long before it appears, so that it does not flash up between two screens.
constexpr float kSettleSeconds = 0.75f;
constexpr float kRefreshSeconds = 20.f;
// Where the round of tips stands. It is stored, so that each start opens with another.
constexpr StoredInt kNextTip{"nextTip"};

enum class Ground { Nothing, Backdrop, Widget };

// The topmost thing under `area`, of this object and those below it. A plain touchable that fills the area is a
// backdrop if it draws. One that draws nothing, such as a tutorial's guard around its spotlight, leaves the buttons
// beneath it in view and in use, so the ad gives way to it. A part with a canvas of its own, such as a showroom drawn
// behind the world, is not where the tree puts it: it is looked at in its canvas's turn.
Ground GroundUnder(const Rect& area, const Object& object) {
    if (!object.IsActive()) return Ground::Nothing;
    for (const Object* child : object.ChildrenInPlace() | std::views::reverse) {
        if (child->Find<Canvas>()) continue;
        if (const Ground found = GroundUnder(area, *child); found != Ground::Nothing) return found;
    }
    const Rect rect = object.WorldRect();
    if (!rect.Overlaps(area)) return Ground::Nothing;
    const auto* touchable = object.Find<Touchable>();
    if (touchable && typeid(*touchable) == typeid(Touchable) && rect.Contains(area.min) && rect.Contains(area.max))
        return object.Find<Image>() ? Ground::Backdrop : Ground::Widget;
    return touchable || object.Find<Text>() ? Ground::Widget : Ground::Nothing;
}

}  // namespace

const std::vector<TipCard::Tip>& TipCard::Tips() {
    static const std::vector<Tip> tips = [] {
        const Data file = Data::Load("services/tips.json");
        std::vector<Tip> read;
        for (const Data& row : file.Items()) {
            Tip& tip = read.emplace_back();
            row.Require("picture", tip.picture);
            row.Require("text", tip.text);
            row.Optional("fromLevel", tip.fromLevel, 0, kCampaignLevelCount);
        }
        // The turn would never end for a new player who agreed.
        if (read.empty() || read.front().fromLevel != 0) file.Fail("needs a first tip for everybody");
        return read;
    }();
    return tips;
}

void TipCard::ShowNext() {
    const std::vector<Tip>& tips = Tips();
    const auto next = [&] { return tips[std::size_t(unsigned(kNextTip.Add(1) - 1) % unsigned(tips.size()))]; };
    Tip tip = next();
    while (HouseConsent::HasAgreed() && tip.fromLevel > std::max(0, ClassPlayerPreft::LevelName.Get())) tip = next();
    picture->picture = Picture(tip.picture);
    title->text = Tr(tip.text + "Title");
    if (body) body->text = Tr(tip.text);
}

void HouseAdScreen::Open() {
    const bool rewarded = Clients::Get().adStage.Showing() == AdFormat::Rewarded;
    rewardedPart->SetActive(rewarded);
    plainPart->SetActive(!rewarded);
    card->ShowNext();
    FormBase::Open();
    OnUpdate();
    Engine::SuspendAllBut(object.Parent());
}

void HouseAdScreen::Close() {
    FormBase::Close();
    Engine::SuspendAllBut(nullptr);
}

void HouseAdScreen::OnUpdate() {
    const HouseAdStage& stage = Clients::Get().adStage;
    timeBar->fillAmount = 1.f - stage.SecondsLeft() / stage.Length();
    countdown->text = std::to_string(int(std::ceil(stage.SecondsLeft())));
}

void HouseAdScreen::Skip() { Clients::Get().adStage.Close(); }

void InlineAd::OnLateUpdate() {
    const HouseAdStage& stage = Clients::Get().adStage;
    const HouseAdStage::Inline& place = format == AdFormat::Banner ? stage.banner : stage.mrec;
    roomSeconds = place.visible && HasRoom() ? roomSeconds + Time::kStep : 0.f;
    const bool shown = roomSeconds >= kSettleSeconds;
    tipSeconds += Time::kStep;
    if (shown && (!card->object.IsActive() || (place.refreshes && tipSeconds >= kRefreshSeconds))) {
        card->ShowNext();
        tipSeconds = 0.f;
    }
    card->object.SetActive(shown);
}

bool InlineAd::HasRoom() const {
    if (!ManagerUIHome::current && !ManagerUIIngame::current) return false;
    const Rect area = object.WorldRect();
    const std::vector<Canvas*> canvases = Canvas::Live();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (canvas->GetMode() == Canvas::Mode::World || object.IsWithin(canvas->object)) continue;
        const Ground ground = GroundUnder(area, canvas->object);
        if (ground != Ground::Nothing) return ground == Ground::Backdrop;
    }
    // The ship may be anywhere on the open field.
    return !ManagerUIIngame::current;
}

}  // namespace hf
