/*
 * Shows the update notice in place of the home menu; both answers end in Close, which opens the
 * menu again.
 */
#include "meta/home/FormUpdateVersion.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "meta/home/FormMenuHome.h"
#include "platform/Links.h"
#include "platform/Settings.h"

namespace hf {

void FormUpdateVersion::Open() {
    // The home menu tests this before it opens the notice.
    isShowUpdate = true;
    FormBase::Open();
    ManagerUIHome::current->formMenuHome->Close();
}

void FormUpdateVersion::Close() {
    Sounds().PlaySound(Sfx::kClick);
    ManagerUIHome::current->formMenuHome->Open();
    FormBase::Close();
}

void FormUpdateVersion::Yes() {
    OpenWebPage(Settings::current.links.store);
    Close();
}

}  // namespace hf
