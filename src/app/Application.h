#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "platform/Store.h"

namespace hf {

class Speaker;

// One run of the game, from the opening of the store to its closing, with or without a window. This is the one place
// where the platform's parts are chosen.
class Application {
public:
    struct Setup {
        // Empty: the store lives in memory.
        std::filesystem::path saveFolder;
        std::filesystem::path configFile;
        std::uint64_t seed = 1;
        bool sound = false;
        // For tools and tests: the calendar starts here and moves only with the steps, and nothing reaches the desktop.
        std::optional<Clock::Time> virtualTime;
    };

    // Throws one line that names what is wrong.
    explicit Application(Setup setup);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Reads the indexes of the baked files and checks the tables on another thread, scenes' assemblies and all, while
    // the caller opens its window. That touches nothing that they do but the picture index, which it waits for, and
    // `Screen::size`, which it leaves until the check is finished. Without it, the check is made where it is finished.
    void BeginTableCheck();
    // Waits for the check, and throws what it found wrong. `Start` calls it too.
    void FinishTableCheck();
    // A cold start: checks the tables, and loads the begin scene.
    void Start();
    bool HasStarted() const { return started; }
    // One frame. Whatever it wrote to the store is saved together.
    void Step();

    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    // The coming end of the pause is a return to the game, and not only a regained focus.
    void NoteMinimised() { minimised = true; }

private:
    void Save();
    void UpdateSpeaker();

    Setup setup;
    std::unique_ptr<Speaker> speaker;
    Store::Found storeFound = Store::Found::Sound;
    bool started = false, paused = false, minimised = false;
    bool saving = true;
    std::future<void> tableCheck;
    bool tablesChecked = false;
};

}  // namespace hf
