/*
 * Looks pictures up by name and hands out handles that point into the picture index, which is
 * never changed through them. Since a handle is only a pointer, two are equal when they share one
 * entry, and an empty one answers with an empty name and zero bounds.
 */
#include "engine/draw/Picture.h"

#include <stdexcept>

#include "engine/draw/PictureData.h"

namespace hf {

// `Find` reports an unknown name and "" alike, so the name itself tells the error from the wish
// for no picture.
Picture::Picture(std::string_view name) : data(Find(name).data) {
    if (!data && !name.empty()) throw std::runtime_error("there is no picture \"" + std::string(name) + "\"");
}

Picture Picture::Find(std::string_view name) {
    Picture picture;
    if (name.empty()) return picture;
    const auto& pictures = PictureIndex::Get().pictures;
    if (const auto found = pictures.find(name); found != pictures.end()) picture.data = &found->second;
    return picture;
}

Picture Picture::Solid() {
    // It has no image of its own: every page holds a white block.
    static const PictureData solid{{}, {{-0.5f, -0.5f}, {0.5f, 0.5f}}};
    // One shared entry makes all solid pictures equal; its empty image list is how the painter
    // knows plain white.
    Picture picture;
    picture.data = &solid;
    return picture;
}

std::vector<Picture> Picture::All() {
    std::vector<Picture> all;
    for (const auto& [name, picture] : PictureIndex::Get().pictures) all.emplace_back().data = &picture;
    return all;
}

const std::string& Picture::Name() const {
    static const std::string none;
    return data ? data->baked.name : none;
}

Rect Picture::Bounds() const { return data ? data->bounds : Rect{}; }

Picture::Borders Picture::Slice() const {
    if (!data) return {};
    const auto [left, top, right, bottom] = data->baked.slice;
    return {left, top, right, bottom};
}

}  // namespace hf
