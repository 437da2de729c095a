/*
 * Puts the long-lived services on one root object, followed by a canvas with their screens.
 * Components are added in a deliberate order, because some read what an earlier one has prepared.
 */
#include "core/startup/Vek_KeepObjects.h"
#include "engine/ui/Canvas.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/services/ServiceWidgets.h"
#include "services/Vek_Interface.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MrecManager.h"
#include "services/ads/Vek_Ad.h"
#include "services/analytics/Analytics_Setup.h"
#include "services/net/NetMonobehavior.h"
#include "services/net/ServerController.h"
#include "services/packs/Pack.h"
#include "services/promotion/Vek_Pellicor.h"
#include "services/ranks/GooglePlayServices.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/remote/RemoteSetting.h"
#include "services/screens/PlatformScreens.h"

namespace hf {

void AddServices(Stage& stage) {
    // Once an instance exists, a later stage adds nothing, so there is never a second facade or a
    // second set of ad managers from here.
    if (Vek_KeepObjects::instance) return;
    Object& root = stage.root.AddChild("Services");
    root.Add<Vek_KeepObjects>();
    // Before the facade, so that the event of a launch finds it ready.
    root.Add<Analytics_Setup>();

    auto& facade = root.Add<Vek_Interface>();
    // IAP follows the order of Pack::All(), so an index means the same pack in both.
    for (const Pack& pack : Pack::All()) facade.IAP.push_back({pack.name, pack.price});
    SetRankWidgets(facade);

    // A start that skips the loading cover reads the tunables before their first copy.
    root.Add<RemoteSetting>().CopyFrom(RemoteConfigData());
    root.Add<NetMonobehavior>();
    root.Add<ServerController>();
    root.Add<Vek_Pellicor>();
    root.Add<GooglePlayServices>();
    root.Add<Vek_Ad>();
    root.Add<AppOpenAdManager>();
    root.Add<MrecManager>();

    Object& canvas = root.AddChild("PlatformScreens");
    canvas.Add<Canvas>(Canvas::Mode::Screen, kAdOrder);
    // Must exist before the calls below, since two of them store their forms in it.
    auto& screens = canvas.Add<PlatformScreens>();
    AddInlineAds(canvas);
    AddLocalBoards(screens);
    AddHouseAdScreens(screens);
}

}  // namespace hf
