/*
 * Adds the localization, popup text and sound objects, but only where none is alive yet, so that
 * those kept from an earlier scene are not doubled.
 */
#include "core/sound/SoundAndMusicController.h"
#include "core/texts/LocalizationManager.h"
#include "core/texts/PopupPaper.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Data.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"

namespace hf {
namespace {

// The sources all sit on one parent and keep the order of the table, so a row's position is its
// index.
std::vector<Ref<AudioSource>> AddSources(Object& parent, const Data& table, int count) {
    if (table.Size() != count) table.Fail("there must be " + std::to_string(count) + " sources");
    std::vector<Ref<AudioSource>> sources;
    for (const Data& row : table.Items()) {
        auto& source = parent.Add<AudioSource>();
        row.AllowOnly({"clip", "volume", "loop"});
        row.Require("clip", source.clip);
        row.Optional("volume", source.volume);
        row.Optional("loop", source.loop);
        sources.emplace_back(source);
    }
    return sources;
}

}  // namespace

// The two checks are independent. The begin scene gets no PopupPaper.
void AddLocalization(Stage& stage) {
    if (!LocalizationManager::Current) stage.root.AddChild("Localization").Add<LocalizationManager>();
    if (!PopupPaper::Current && stage.scene != TypeScene::BeginScene) stage.root.AddChild("Texts").Add<PopupPaper>();
}

void AddSound(Stage& stage) {
    if (const auto kept = SoundAndMusicController::Instance()) {
        // The stage is new even when the sound is not, so its reference still has to be set.
        stage.sound = kept;
        return;
    }
    auto& sound = stage.root.AddChild("Sound").Add<SoundAndMusicController>();
    stage.sound = sound;
    sound.IsDontDestroyOnLoad = true;
    const Data table = Data::Load("sounds.json");
    // The list in the JSON and soundLength must change together, or AddSources reports a failure.
    // The same holds for the music.
    sound.audioSound = AddSources(sound.object, table["effects"], sound.soundLength);
    sound.audioMusic = AddSources(sound.object, table["music"], sound.musicLength);
}

}  // namespace hf
