/*
 * Matches the text against a table of exact lower-case names, then reads hex digits after a hash
 * and lets their count choose the layout.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <utility>

namespace hf {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x808080},    {"red", 0xff0000},
        {"green", 0x008000}, {"lime", 0x00ff00},   {"blue", 0x0000ff},    {"yellow", 0xffff00},
        {"cyan", 0x00ffff},  {"orange", 0xffa500}, {"magenta", 0xff00ff}, {"purple", 0x800080},
    };
    for (const auto& [name, rgb] : kNamed) {
        if (name == text) return Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // A stray character stops the reading before `end`. A lone "#" or too many digits can get past
    // this, and the switch on length refuses them.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88.
        case 3: return Bytes(int(value >> 8) * 17, int(value >> 4 & 15) * 17, int(value & 15) * 17);
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, float(value & 255) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace hf
