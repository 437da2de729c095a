#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace hf {

// Places rectangles one by one in an area of fixed width, each as near the top as it will go and then as far left, by
// keeping the lowest filled row of each stretch of columns. What it has placed stays where it is.
class Skyline {
public:
    Skyline(int width, int height);

    // The top left of a free place of that size, now taken; none if there is no room.
    std::optional<glm::ivec2> Place(int width, int height);
    // Changes how far down rectangles may go; what is placed stays.
    void SetHeight(int rows) { height = rows; }
    int Width() const { return width; }
    // The rows down to the lowest rectangle placed.
    int Used() const;

private:
    struct Stretch {
        int left, right, filled;  // Columns from `left` up to `right`, filled from the top down to row `filled`.
    };

    int width, height;
    std::vector<Stretch> stretches;
};

}  // namespace hf
