/*
 * Packs rectangles by trying each stretch's left edge and then raising the skyline under the one
 * chosen. The stretches run from left to right without gaps over the whole width, so the list is
 * never empty.
 */
#include "engine/draw/Skyline.h"

#include <algorithm>

namespace hf {

Skyline::Skyline(int columns, int rows) : width(columns), height(rows), stretches{{0, columns, 0}} {}

std::optional<glm::ivec2> Skyline::Place(int across, int down) {
    if (across <= 0 || down <= 0 || across > width) return std::nullopt;
    std::optional<glm::ivec2> best;
    for (std::size_t first = 0; first < stretches.size() && stretches[first].left + across <= width; ++first) {
        const int left = stretches[first].left;
        int top = 0;
        // The fullest stretch underneath decides the top; free rows above the others are given up.
        for (std::size_t at = first; at < stretches.size() && stretches[at].left < left + across; ++at) {
            top = std::max(top, stretches[at].filled);
        }
        // Only a strictly higher place replaces the best, so ties go to the left.
        if (top + down <= height && (!best || top < best->y)) best = glm::ivec2(left, top);
    }
    if (!best) return std::nullopt;

    // The stretches under it give way to one of its width, and one that reaches beyond it keeps the rest.
    const int left = best->x, right = left + across;
    std::vector<Stretch> next;
    next.reserve(stretches.size() + 2);
    // In a width of 10, a 4x3 goes to (0, 0) and a 5x2 then to (4, 0), leaving columns 0-4 filled
    // to 3, 4-9 to 2 and 9-10 to 0.
    for (const Stretch& stretch : stretches) {
        if (stretch.right <= left || stretch.left >= right) {
            next.push_back(stretch);
            continue;
        }
        if (stretch.left < left) next.push_back({stretch.left, left, stretch.filled});
        if (stretch.left <= left) next.push_back({left, right, best->y + down});
        if (stretch.right > right) next.push_back({right, stretch.right, stretch.filled});
    }
    // Neighbours filled alike are one stretch.
    stretches.clear();
    for (const Stretch& stretch : next) {
        if (!stretches.empty() && stretches.back().filled == stretch.filled) {
            stretches.back().right = stretch.right;
        } else {
            stretches.push_back(stretch);
        }
    }
    return best;
}

int Skyline::Used() const { return std::ranges::max(stretches, {}, &Stretch::filled).filled; }

}  // namespace hf
