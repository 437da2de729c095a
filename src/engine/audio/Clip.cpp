/*
 * Turns the baked index into a list of clips and finds clips in it by name. The list is read on
 * first use and never changes, so a pointer to a clip stays valid and can identify it.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Data.h"
#include "platform/Paths.h"

namespace hf {
namespace {

std::filesystem::path Folder() { return Paths::Baked() / "sound"; }

std::vector<Clip> ReadIndex() {
    const auto path = Folder() / "index.txt";
    std::ifstream file(path);
    std::vector<Clip> clips;
    for (Clip clip; file >> clip.name >> clip.seconds;) clips.push_back(clip);
    // A good index stops the loop at its end. A file that did not open, or a length that is no
    // number, stops it earlier.
    if (!file.eof()) throw std::runtime_error(path.string() + " is missing or damaged");
    return clips;
}

}  // namespace

std::filesystem::path Clip::File() const { return Folder() / (name + (IsMusic() ? ".ogg" : ".wav")); }

const std::vector<Clip>& Clip::All() {
    static const std::vector<Clip> clips = ReadIndex();
    return clips;
}

const Clip* Clip::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Clip::name);
    return found == All().end() ? nullptr : &*found;
}

void Read(const Data& data, const Clip*& clip) {
    clip = Clip::Find(data.String());
    if (!clip) data.Fail("there is no clip \"" + data.String() + "\"");
}

}  // namespace hf
