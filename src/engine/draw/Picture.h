#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace hf {

struct PictureData;

// A baked picture, by its name "sheet/picture". Cheap to copy; knowing it loads no pixels.
class Picture {
public:
    struct Borders {
        float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    };

    Picture() = default;
    // An unknown name throws; "" is no picture.
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    // No picture when the name is unknown.
    static Picture Find(std::string_view name);
    // Plain white, one unit square, for filled rectangles and lines.
    static Picture Solid();
    static std::vector<Picture> All();
    // An icon from a PNG or JPEG file that came from outside, kept under `name` for the rest of the run. No picture if
    // the file cannot be read, is huge, or there is no more room.
    static Picture Decode(const std::string& name, std::string_view file);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const;
    // Around the pivot, in picture units, y up.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    // All zero unless it is a nine-slice picture.
    Borders Slice() const;
    const PictureData* Baked() const { return data; }

private:
    const PictureData* data = nullptr;
};

}  // namespace hf
