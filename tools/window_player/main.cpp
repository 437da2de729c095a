// Plays Henfall in its real window by looking at the screen and moving the real pointer, as a person with a mouse
// does. It reads nothing of the game but its pixels: see docs/playtest.md.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "../playtest/pilot/Course.h"
#include "Display.h"
#include "Eyes.h"
#include "Stillness.h"
#include "Tracker.h"

namespace hf::seeing {
namespace {

using Clock = std::chrono::steady_clock;

// Where the fighter waits when a level starts.
constexpr Vec2 kSpawn{0.f, -4.f};
// Where the pointer keeps the fighter: clear of the screen's edges and of the buttons at the bottom.
constexpr Rect kRoom{{-2.7f, -4.4f}, {2.7f, 1.f}};
constexpr float kShipRadius = 0.25f, kHomeHeight = -3.2f;
// With nothing shot down for this long, the fighter goes closer to the enemies.
constexpr double kPatience = 12.0;
// The fighter unseen for this long, by the pointer, has died or been moved: the button is let go, and it is found
// again.
constexpr double kShipLostAfter = 1.0;
constexpr double kLookEvery = 1.0 / 60.0;

struct Options {
    unsigned long window = 0;
    double seconds = 600, gone = 3;
    std::string shots, see, shot;
    bool screen = false;
    std::string trace;
    double every = 5;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / double(values.size());
}

constexpr std::array kKindNames{"shot", "body", "prize"};

// Prints what is seen in a picture, one line a thing, in world units.
int See(const std::string& path) {
    const Frame frame = ReadPpm(path);
    const Sight sight = Look(frame);
    std::printf("{\"screen\":\"%s\",\"playing\":%s,\"things\":[", ScreenName(frame).c_str(),
                sight.playing ? "true" : "false");
    for (std::size_t i = 0; i < sight.things.size(); ++i) {
        const Sighting& thing = sight.things[i];
        std::printf("%s{\"kind\":\"%s\",\"x\":%.2f,\"y\":%.2f,\"width\":%.2f,\"height\":%.2f}", i ? "," : "",
                    kKindNames[int(thing.kind)], thing.centre.x, thing.centre.y, thing.box.Size().x,
                    thing.box.Size().y);
    }
    std::printf("]}\n");
    return 0;
}

// Writes what the window shows now.
int Shoot(const Options& options) {
    Display display("Henfall", options.window);
    Frame frame;
    if (!display.Grab(frame)) throw std::runtime_error("the window cannot be read");
    if (!options.shot.empty()) WritePpm(frame, options.shot);
    if (options.screen) std::printf("%s\n", ScreenName(frame).c_str());
    return 0;
}

int Play(const Options& options) {
    Display display("Henfall", options.window);
    Tracker tracker;
    Stillness stillness;
    Frame frame;
    const auto began = Clock::now();
    const auto since = [&](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };

    bool holding = false, everPlayed = false;
    // The pointer's place in the field, and the fighter's place relative to it while the button is held.
    Vec2 pointer{}, offset{}, goal = kSpawn;
    double playSeenAt = 0, shipSeenAt = 0, lastLook = 0, nextShot = 0, played = 0;
    int presses = 0, shots = 0;
    std::vector<double> grabMs, reactionMs;
    std::string ended = "time";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace(
        options.trace.empty() ? nullptr : std::fopen(options.trace.c_str(), "w"), std::fclose);

    while (since(began) < options.seconds) {
        const auto lookBegan = Clock::now();
        const double now = since(began);
        if (!display.Grab(frame)) {
            ended = "the window went away";
            break;
        }
        grabMs.push_back(since(lookBegan) * 1e3);
        const Sight sight = Look(frame);
        const Field field = Field::Of(frame.width, frame.height);

        if (!sight.playing) {
            if (holding) display.Release();
            holding = false;
            stillness.Clear();
            if (now - playSeenAt > options.gone && (everPlayed || now > options.gone * 4)) {
                ended = everPlayed ? "play is over" : "no play began";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        if (everPlayed) played += now - lastLook;
        everPlayed = true;
        playSeenAt = lastLook = now;
        if (!options.shots.empty() && now >= nextShot) {
            char name[32];
            std::snprintf(name, sizeof name, "/look_%03d.ppm", shots++);
            WritePpm(frame, options.shots + name);
            nextShot = now + options.every;
        }

        const Vec2 ship = holding ? glm::clamp(pointer - offset, kRoom.min, kRoom.max) : kSpawn;
        tracker.Update(sight, now, ship);
        if (!holding) {
            // Waits until the fighter stands still somewhere low, and then puts the pointer on it and presses. Once
            // something is followed, the same thing is, rather than whatever is largest near where the fighter starts.
            const auto followed = stillness.Where();
            const Sighting* seen = followed ? tracker.ShipNear(*followed, Stillness::kSameThing) : nullptr;
            if (!seen) seen = tracker.ShipNear(kSpawn, 3.f);
            stillness.Add(seen && seen->centre.y <= -2.f ? std::optional(seen->centre) : std::nullopt, now);
            if (const auto still = stillness.Still()) {
                pointer = glm::clamp(*still, kRoom.min, kRoom.max);
                offset = pointer - *still;
                display.MoveTo(field.ToPixel(pointer));
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                display.Press();
                holding = true;
                goal = *still;
                shipSeenAt = now;
                ++presses;
                stillness.Clear();
            }
            std::this_thread::sleep_until(lookBegan + std::chrono::duration<double>(kLookEvery));
            continue;
        }

        if (tracker.ShipNear(ship, 0.8f)) {
            shipSeenAt = now;
        } else if (now - shipSeenAt > kShipLostAfter) {
            display.Release();
            holding = false;
            continue;
        }
        const playtest::Flight flight{.ship = ship,
                                      .radius = kShipRadius,
                                      .box = kRoom,
                                      .homeHeight = kHomeHeight,
                                      .goal = goal,
                                      .impatient = now - tracker.LastChange() > kPatience};
        const playtest::View view = tracker.Now();
        goal = playtest::ChooseCourse(flight, view);
        if (trace) {
            std::fprintf(
                trace.get(),
                "%.2f ship %.2f %.2f goal %.2f %.2f impatient %d dangers %zu targets %zu prizes %zu lanes %zu\n", now,
                ship.x, ship.y, goal.x, goal.y, int(flight.impatient), view.dangers.size(), view.targets.size(),
                view.prizes.size(), view.lanes.size());
        }
        const float step = playtest::kHandSpeed * float(std::min(kLookEvery * 3, now - lastLook + kLookEvery));
        pointer = MoveTowards(ship, goal, step) + offset;
        display.MoveTo(field.ToPixel(pointer));
        reactionMs.push_back(since(lookBegan) * 1e3);
        std::this_thread::sleep_until(lookBegan + std::chrono::duration<double>(kLookEvery));
    }
    if (holding) display.Release();

    std::printf(
        "{\"ended\":\"%s\",\"played\":%.1f,\"looks\":%zu,\"presses\":%d,\"grabMs\":{\"mean\":%.1f,\"p95\":%.1f},"
        "\"reactionMs\":{\"mean\":%.1f,\"p50\":%.1f,\"p95\":%.1f,\"max\":%.1f}}\n",
        ended.c_str(), played, grabMs.size(), presses, Mean(grabMs), Percentile(grabMs, 0.95), Mean(reactionMs),
        Percentile(reactionMs, 0.5), Percentile(reactionMs, 0.95), Percentile(reactionMs, 1.0));
    return ended == "the window went away" ? 1 : 0;
}

}  // namespace
}  // namespace hf::seeing

int main(int argc, char** argv) {
    hf::seeing::Options options;
    CLI::App app{"Plays the game in its real window, by its pixels and the real pointer."};
    app.add_option("--window", options.window, "the window's X id (by default, the one called Henfall)");
    app.add_option("--seconds", options.seconds, "gives up after this long")->capture_default_str();
    app.add_option("--gone", options.gone, "ends when play has been off the screen this long")->capture_default_str();
    app.add_option("--shots", options.shots, "a folder for pictures of the window, as PPM");
    app.add_option("--every", options.every, "seconds of play between pictures")->capture_default_str();
    app.add_option("--see", options.see, "prints what it sees in a PPM picture, and ends");
    app.add_option("--shot", options.shot, "writes what the window shows now as a PPM picture, and ends");
    app.add_option("--trace", options.trace, "writes each choice of course to this file");
    app.add_flag("--screen", options.screen, "names the screen that the window shows now, and ends");
    CLI11_PARSE(app, argc, argv);
    try {
        if (!options.see.empty()) return hf::seeing::See(options.see);
        if (!options.shot.empty() || options.screen) return hf::seeing::Shoot(options);
        return hf::seeing::Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_player: %s\n", error.what());
        return 2;
    }
}
