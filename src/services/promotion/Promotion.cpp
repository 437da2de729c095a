// The rating request and the promoted games of the service facade.

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "services/Vek_Interface.h"
#include "services/net/Download.h"

namespace hf {

void Vek_Interface::RateInApp() {
    isRateProgress = true;
    OpenWebPage(Settings::current.links.store);
    // A second request within the 5 seconds starts the wait anew, so the first one cannot clear
    // isRateProgress early.
    IE_DELAY_RATE.Stop();
    IE_DELAY_RATE = StartRoutine(IE_DelayRate());
}

Routine Vek_Interface::IE_DelayRate() {
    co_await Seconds(5.f);
    isRateProgress = false;
}

void Vek_Interface::RandomIconMoregame(Ref<Image> img) {
    // Only one rotation runs at a time; a new image takes over from the former one.
    iconRotation.Stop();
    iconRotation = StartRoutine(RotateIcons(img));
}

Routine Vek_Interface::RotateIcons(Ref<Image> img) {
    co_await Seconds(1.f);
    // The image can disappear during a wait, and the rotation then ends by itself.
    while (img) {
        GeneralIcon(img);
        co_await Seconds(5.f);
    }
}

void Vek_Interface::GeneralIcon(Ref<Image> img) {
    if (linkApp.empty()) return;
    // When the list arrives depends on the network, so it must not move the game's own random stream.
    const int index = Random::looks.Range(0, int(linkApp.size()));
    if (linkApp[index].empty()) return;
    UrlMoreGame = linkApp[index];
    // An entry without an icon address leaves the picture as it is.
    if (index >= std::ssize(linkIcon) || linkIcon[index].empty()) return;
    UrlIconMoreGame = linkIcon[index];
    StartRoutine(createIcon(img, index));
}

Routine Vek_Interface::createIcon(Ref<Image> img, int indexImg) {
    Picture icon;
    co_await DownloadPicture(UrlIconMoreGame, icon);
    // All of this is checked after the wait: the download may have failed, the image may be gone,
    // and ReadList may have given iconList another size.
    if (!icon || !img || indexImg >= std::ssize(iconList)) co_return;
    // The first picture to arrive for an index is kept, and later downloads for that index show it
    // again.
    if (!iconList[indexImg]) iconList[indexImg] = icon;
    img->picture = iconList[indexImg];
}

void Vek_Interface::clickMoreGame() { OpenWebPage(UrlMoreGame); }

bool Vek_Interface::isUS_User() const { return Device::Language() == "en"; }

}  // namespace hf
