/*
 * Shows the promoted game while PushState is set; a click closes the form, opens the game's page
 * and stores a mark of it.
 */
#include "meta/home/FormPushGame.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/StoredKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Links.h"
#include "services/Vek_Interface.h"
#include "services/net/Download.h"

namespace hf {

void FormPushGame::EnablePush() {
    const Vek_Interface& services = *Vek_Interface::Current;
    if (!services.PushState) return;
    Open();
    push_name->text = services.NamePush;
    // The name shows at once, and the picture follows when its download ends.
    StartRoutine(DownloadPicture(services.UrlIconPush, push_avt->picture));
}

void FormPushGame::click_download_push() {
    Close();
    OpenWebPage(Vek_Interface::Current->UrlPush);
    ClassPlayerPreft::push.Set(1);
}

}  // namespace hf
