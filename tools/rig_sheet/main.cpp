/*
 * Draws the subjects named on the command line side by side, each with its label, and saves them
 * as one PNG. Measure renders each subject alone to find its bounds and scale, Arrange sets the
 * resulting cells in rows, and WriteSheet moves the same objects to their places for a last
 * drawing at full size. These drawings share one stage object and the global Screen::size, and
 * Shoot sets the scale of the one and the value of the other before it draws.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "Subject.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Screen.h"
#include "engine/draw/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace hf {
namespace {

constexpr const char* kUsage = R"(usage: rig_sheet [--on SET] OUT.png WHAT...
  --on SET                       draws on the sky of a set of backgrounds (nebula, lagoon, ember, dusk)
  RIG[:ANIMATION[:SKIN[:TIME]]]  a rig; * for ANIMATION or SKIN gives each one, and for TIME six moments
  FOLDER[:ANIMATION...]          every rig in and below a folder of data/rigs (. for all)
  picture:SHEET/NAME             one picture
  sheet:SHEET                    every picture of a sheet
  effect:NAME[:#COLOUR[:TIME]]   an effect at six moments of its life, or at TIME; * for NAME gives each one
)";

// Canvas units, which are also the sheet's pixels.
constexpr int kStage = 1800;  // The side of the square in which a subject is measured.
constexpr float kLargestCell = 620.f, kNarrowestCell = 130.f, kGap = 16.f, kLabelHeight = 36.f, kSheetWidth = 1800.f;

struct Cell {
    Ref<Object> object;
    std::string label;
    Rect ink;
    float scale = 1.f;
    Vec2 topLeft{};

    // The ink is in unscaled canvas units, so the scale applies here. A thin subject still gets
    // 130 units of width for its label.
    Vec2 Size() const { return {std::max(kNarrowestCell, ink.Size().x * scale), ink.Size().y * scale + kLabelHeight}; }
};

// Draws a world of any shape, with one pixel to each canvas unit of the returned stage.
Screenshot Shoot(Display& display, Object& stage, int width, int height) {
    Screen::size = Vec2(width, height);
    stage.SetScale(2.f * Screen::kHalfHeight * Screen::kCanvasUnitsPerWorldUnit / float(height));
    display.GetRenderer().Draw({0, width, height});
    return display.GetRenderer().Capture();
}

// The bounds of what differs from the frame's corner, from the frame's middle, y up.
Rect InkOf(const Screenshot& shot) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(shot.pixels.data());
    // The box starts as the middle point and only grows, so an empty frame gives 6 by 6 pixels
    // around the middle, not a box without size.
    int left = shot.width / 2, right = left, top = shot.height / 2, bottom = top;
    for (int y = 0; y < shot.height; y += 3) {
        for (int x = 0; x < shot.width; x += 3) {
            if (pixels[y * shot.width + x] == pixels[0]) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Only every third pixel is looked at, so the box gets 3 more on each side for ink that falls
    // between the samples.
    const Vec2 middle = Vec2(shot.width, shot.height) / 2.f;
    return {Vec2(left - 3, shot.height - bottom - 3) - middle, Vec2(right + 3, shot.height - top + 3) - middle};
}

// A rig tells no bounds, so each subject is drawn alone, at a quarter of its size, and measured.
std::vector<Cell> Measure(const std::vector<Subject>& subjects, Object& stage) {
    constexpr int kShrink = 4;
    const auto display = Display::Offscreen(kStage / kShrink, kStage / kShrink);
    std::vector<Cell> cells;
    for (const Subject& subject : subjects) {
        Object& object = stage.BuildChild(subject.label, subject.build).SetScale(1.f / kShrink);
        if (subject.pose) subject.pose(object);
        const Rect small = InkOf(Shoot(*display, stage, kStage / kShrink, kStage / kShrink));
        const Rect ink{small.min * float(kShrink), small.max * float(kShrink)};
        // The scale only shrinks: ink of 1240 units on its longer side gets 0.5, while ink of 300
        // keeps 1.
        cells.push_back(
            {object, subject.label, ink, std::min(1.f, kLargestCell / std::max(ink.Size().x, ink.Size().y))});
        // The next subject must be alone in the frame, but WriteSheet still needs this object, so
        // it is moved far aside and not removed.
        object.SetLocalPosition({1e4f, 0.f});
    }
    return cells;
}

// Sets the cells in rows, and returns the size of the whole.
Vec2 Arrange(std::vector<Cell>& cells) {
    Vec2 pen{kGap, kGap}, size{};
    for (Cell& cell : cells) {
        // A new row starts below the tallest cell so far, since size.y already includes that cell
        // and a gap. Three cells 620 wide start at 16, 652 and 1288; the third would end at 1924
        // with its gap, past 1800, so it wraps.
        if (pen.x + cell.Size().x + kGap > kSheetWidth) pen = {kGap, size.y};
        cell.topLeft = pen;
        size = glm::max(size, pen + cell.Size() + kGap);
        pen.x += cell.Size().x + kGap;
    }
    return glm::ceil(size);
}

void WriteSheet(const std::vector<Subject>& subjects, const std::string& file, const std::string& set) {
    Object& stage = Scene::Root().AddChild("Stage");
    std::vector<Cell> cells = Measure(subjects, stage);
    const Vec2 size = Arrange(cells);
    // Turns a sheet pixel, counted down from the top left, into a stage position, counted up from
    // the middle.
    const auto place = [&](Vec2 pixel) {
        return Vec2{pixel.x - size.x / 2.f, size.y / 2.f - pixel.y} / Screen::kCanvasUnitsPerWorldUnit;
    };
    // The sky comes after Measure, because InkOf counts whatever differs from the corner pixel as
    // ink.
    AddNightSky(stage, size, set);
    for (const Cell& cell : cells) {
        const Vec2 middle = cell.topLeft + Vec2{cell.Size().x, cell.Size().y - kLabelHeight} / 2.f;
        // A subject's ink need not be centred on its origin; taking this offset away centres the
        // ink in the cell.
        const Vec2 offset = cell.ink.Centre() * cell.scale / Screen::kCanvasUnitsPerWorldUnit;
        cell.object->SetScale(cell.scale).SetLocalPosition(place(middle) - offset);
        Object& label = stage.AddChild("Label", place({middle.x, cell.topLeft.y + cell.Size().y - kLabelHeight / 2.f}));
        label.SetSize({cell.Size().x + kGap / 2.f, kLabelHeight});
        const std::string note = cell.scale < 1.f ? " " + std::to_string(int(cell.scale * 100.f)) + "%" : "";
        label.Add<Text>(cell.label + note, TextStyle{.size = 16.f, .minSize = 10.f, .bottomColor = {}});
    }
    Shoot(*Display::Offscreen(int(size.x), int(size.y)), stage, int(size.x), int(size.y)).SavePng(file);
}

}  // namespace
}  // namespace hf

int main(int argc, char** argv) {
    std::string set;
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--on") set = argv[2], first = 3;
    // The output and at least one subject must follow the options, so with --on there are at least
    // five arguments, the program's name included.
    if (argc < first + 2) {
        std::cerr << hf::kUsage;
        return 2;
    }
    try {
        std::vector<hf::Subject> subjects;
        for (int i = first + 1; i < argc; ++i) std::ranges::move(hf::SubjectsOf(argv[i]), std::back_inserter(subjects));
        hf::WriteSheet(subjects, argv[first], set);
        hf::Engine::Reset();
        // Errors that were counted but not thrown still give exit code 1, although the sheet has
        // been written by then.
        return hf::Errors::Count() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "rig_sheet: " << error.what() << '\n';
        return 1;
    }
}
