#include "app/Application.h"

#include <malloc.h>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <utility>

#include "app/StoreRepair.h"
#include "app/TableCheck.h"
#include "core/state/GameTypes.h"
#include "devtools/Overlays.h"
#include "engine/Engine.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Random.h"
#include "engine/draw/PictureData.h"
#include "engine/scene/Scene.h"
#include "platform/Clients.h"
#include "platform/Paths.h"
#include "scenes/Scenes.h"
#include "scenes/startup/Notice.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

void LogToStandardError() {
    static const auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::default_logger()->sinks() = {sink};
}

void RequireGameFiles() {
    for (const auto& folder : {Paths::Data(), Paths::Baked()}) {
        if (!is_directory(folder)) throw std::runtime_error("the game's folder " + folder.string() + " is missing");
    }
}

// What a start reads before anything is shown: the indexes of the baked pictures and sounds, and every table.
void ReadGameFiles() {
    PictureIndex::Get();
    Clip::All();
    CheckTableFiles();
    CheckAssembledTables();
}

// Tools and tests take only a file that they name, never the user's own.
Settings ReadSettings(const Application::Setup& setup) {
    return setup.virtualTime && setup.configFile.empty() ? Settings{} : Settings::Load(setup.configFile);
}

void ChooseClients(const Application::Setup& setup) {
    Clients& clients = Clients::Reset();
    if (!setup.saveFolder.empty()) {
        clients.analytics = std::make_unique<EventFile>(setup.saveFolder / "analytics.jsonl");
        clients.attribution = std::make_unique<EventFile>(setup.saveFolder / "attribution.jsonl");
    }
    if (setup.virtualTime) return;
    clients.links = std::make_unique<DesktopLinks>();
    clients.notifier = std::make_unique<DesktopNotifier>();
}

// A step is not a whole number of microseconds, but three of them are.
std::chrono::microseconds LengthOfStep(std::uint64_t frame) {
    return std::chrono::microseconds(frame % 3 == 0 ? 16'666 : 16'667);
}

}  // namespace

Application::Application(Setup chosen) : setup(std::move(chosen)) {
    // Atlas pages are freed and made again as screens come and go, and a driver without a graphics card keeps each
    // texture in a block of the heap. Blocks of 256 KiB or more are mapped on their own and handed back to the system
    // when freed; by default the allocator raises that bound to the largest block freed so far, after which pages of
    // that size or less stay with the process once freed, and memory grows with every screen opened.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    LogToStandardError();
    LogViewer::StartRecording();
    RequireGameFiles();
    Engine::Reset();
    Settings::current = ReadSettings(setup);
    Random::Seed(setup.seed);
    Store::Close();
    if (!setup.saveFolder.empty()) storeFound = Store::Open(setup.saveFolder);
    if (setup.virtualTime) {
        Clock::UseVirtual(*setup.virtualTime);
    } else {
        Clock::Open(setup.saveFolder);
    }
    ChooseClients(setup);
    if (setup.sound) speaker = Speaker::Open();
    RegisterScenes();
}

Application::~Application() {
    // Nothing goes while the check may still read it; what it found no longer matters.
    if (tableCheck.valid()) tableCheck.wait();
    Engine::quitting.Emit();
    // As on a phone, the game learns of its end as a pause, and that is when it saves what it was holding.
    if (started) SetPaused(true);
    Save();
    Engine::Reset();
    Clients::Reset();
    Store::Close();
    Clock::Close();
}

void Application::BeginTableCheck() { tableCheck = std::async(std::launch::async, ReadGameFiles); }

void Application::FinishTableCheck() {
    if (std::exchange(tablesChecked, true)) return;
    if (tableCheck.valid()) {
        tableCheck.get();
    } else {
        ReadGameFiles();
    }
}

void Application::Start() {
    started = true;
    FinishTableCheck();
    RepairStore();
    Scene::Load(int(TypeScene::BeginScene));
    Step();
    if (storeFound == Store::Found::RestoredFromCopy) ShowNotice("SaveRestored");
    if (storeFound == Store::Found::Lost) ShowNotice("SaveLost");
}

void Application::Step() {
    Clock::Advance(LengthOfStep(Time::Frame()));
    Engine::Step();
    UpdateSpeaker();
    Save();
}

void Application::SetPaused(bool value) {
    if (value == paused) return;
    paused = value;
    Engine::SetApplicationPaused(paused);
    UpdateSpeaker();
    if (!paused && std::exchange(minimised, false) && Vek_Interface::Current) Vek_Interface::Current->OnReturnToApp();
    Save();
}

void Application::UpdateSpeaker() {
    if (speaker) speaker->Update(paused || Engine::IsSuspended());
}

void Application::Save() {
    const bool saved = Store::Commit();
    if (saving && !saved) {
        spdlog::warn("The game cannot be saved in {}", setup.saveFolder.string());
        if (started) ShowNotice("SaveFailed");
    }
    saving = saved;
}

}  // namespace hf
