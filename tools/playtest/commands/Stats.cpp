/*
 * Reports what the session has measured since the last `stats`, along with memory use and a hash
 * of the game's state. Two runs can be compared by that hash, which takes in object positions, the
 * game's random state and the store. The timing helpers share one convention: an empty list gives
 * 0, and results are rounded to three decimals. `peak reset` restarts the kernel's high-water
 * mark, which `stats` shows as `peakMiB`.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "../Command.h"
#include "../Session.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

namespace hf::playtest {
namespace {

// FNV-1a, which is the same on every machine.
class Hash {
public:
    // The product wraps at 64 bits, as FNV-1a requires. Each byte is mixed into the result so far,
    // so the order of the calls matters.
    void Add(std::string_view bytes) {
        for (unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3;
    }
    // Includes the closing zero byte, so that "ab" then "c" hashes differently from "a" then "bc".
    void Add(const std::string& text) { Add(std::string_view(text.c_str(), text.size() + 1)); }
    template <class T>
    requires std::is_arithmetic_v<T>
    void Add(T number) { Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
    // An inactive object is left out along with everything below it. Active ones count by position
    // only, parent before children.
    void AddTree(const Object& object) {
        if (!object.IsActive()) return;
        Add(object.Position().x);
        Add(object.Position().y);
        for (const Object* child : object.ChildrenInPlace()) AddTree(*child);
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

// The order of these steps is part of the result: changing it, or adding a source, makes hashes
// recorded earlier useless for comparison.
std::string HashOfGame() {
    Hash hash;
    hash.AddTree(Scene::KeptRoot());
    hash.AddTree(Scene::Root());
    hash.Add(Random::game.State());
    for (const auto& [key, value] : Store::All()) {
        hash.Add(key);
        std::visit([&](const auto& held) { hash.Add(held); }, value);
    }
    return fmt::format("{:016x}", hash.value);
}

double Rounded(double milliseconds) { return std::round(milliseconds * 1000.0) / 1000.0; }

double Mean(const std::vector<double>& times) {
    return times.empty() ? 0.0 : Rounded(std::accumulate(times.begin(), times.end(), 0.0) / double(times.size()));
}

// Takes the list by value, so sorting leaves the caller's order alone. The rank is rounded up: for
// 250 times and 99 percent, (24750 + 99) / 100 - 1 is 247, the 248th smallest. 100 gives the
// maximum. The percent must be at least 1, as 0 would make the index wrap around.
double Percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times.empty() ? 0.0 : Rounded(times[(times.size() * percent + 99) / 100 - 1]);
}

// A size, in MiB, from the kernel's account of this process: "VmRSS" is what it holds now, the driver's and the
// libraries' share too, and "VmHWM" the most that it has held.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so a longer field name with the same beginning does not
        // match.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // The kernel writes kB. From "VmRSS:  204800 kB", stod skips the blanks, stops at the
            // unit and yields 204800, which makes 200 MiB.
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

std::size_t Over(const std::vector<double>& times, double limit) {
    return std::size_t(std::ranges::count_if(times, [limit](double time) { return time > limit; }));
}

// How many times over the frames of each screen in front cover the viewport, and what they cost.
Answer CoveredByScreen(const Session::Measures& measures) {
    Answer screens = Answer::array();
    for (const auto& [front, covered] : measures.screensCoveredBy) {
        // Coverage and CPU time are kept in separate maps under the same key. A screen with no CPU
        // times reports 0 stepped frames and a mean of 0; the empty `none` lets the reference bind
        // without a copy.
        const auto found = measures.frameCpuMsBy.find(front);
        const std::vector<double> none;
        const std::vector<double>& cpu = found == measures.frameCpuMsBy.end() ? none : found->second;
        screens.push_back({{"screen", front.name},
                           {"backdrop", front.backdrop},
                           {"frames", covered.size()},
                           {"coveredMean", Mean(covered)},
                           {"coveredMax", Percentile(covered, 100)},
                           {"steppedFrames", cpu.size()},
                           {"frameCpuMsMean", Mean(cpu)}});
    }
    return screens;
}

const Command stats("stats", [](Session& session, const Words&) {
    // Takes the measures and leaves fresh ones in one go, so each call covers the span since the
    // one before. The new baseline is the current error count, which keeps old errors out of the
    // next answer.
    const auto measures = std::exchange(session.measures, {.errorsBefore = Errors::Count()});
    return Answer{{"steps", measures.stepMs.size()},
                  {"stepMsMean", Mean(measures.stepMs)},
                  {"stepMsP99", Percentile(measures.stepMs, 99)},
                  {"stepMsMax", Percentile(measures.stepMs, 100)},
                  {"drawMsMean", Mean(measures.drawMs)},
                  {"drawMsMax", Percentile(measures.drawMs, 100)},
                  {"frameMsMean", Mean(measures.frameMs)},
                  {"frameMsP99", Percentile(measures.frameMs, 99)},
                  {"frameMsMax", Percentile(measures.frameMs, 100)},
                  {"framesOver16ms", Over(measures.frameMs, 1000.0 / 60.0)},
                  {"framesOver50ms", Over(measures.frameMs, 50.0)},
                  {"frameCpuMsMean", Mean(measures.frameCpuMs)},
                  {"frameCpuMsMax", Percentile(measures.frameCpuMs, 100)},
                  {"drawCalls", measures.drawCalls},
                  {"screensCoveredMean", Mean(measures.screensCovered)},
                  {"screensCoveredMax", Percentile(measures.screensCovered, 100)},
                  {"screensCoveredBy", CoveredByScreen(measures)},
                  {"textureMiB", Rounded(double(measures.textureBytes) / double(1 << 20))},
                  {"peakMiB", Rounded(StatusMiB("VmHWM"))},
                  {"renderer", measures.renderer},
                  {"objects", Scene::ObjectCount()},
                  {"memoryMiB", std::round(StatusMiB("VmRSS") * 10.0) / 10.0},
                  {"errors", Errors::Count() - measures.errorsBefore},
                  {"hash", HashOfGame()}};
});

// The kernel starts its count of the most that the process has held anew.
const Command peak("peak reset", [](Session&, const Words& words) {
    // Called only to reject another word.
    words.Choice(0, {"reset"});
    std::ofstream clear("/proc/self/clear_refs");
    // The flush sends the write now, so a refusal by the kernel shows in this test instead of
    // passing unseen when the stream closes.
    if (!(clear << "5" << std::flush)) throw std::runtime_error("cannot reset the peak of memory held");
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
