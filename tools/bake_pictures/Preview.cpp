/*
 * Draws the pictures of a sheet at their laid-out places into one PNG, with a panel for each skin,
 * stacked from top to bottom. Each raster is moved to its layout position and joins its skin's
 * panel, whose box grows around it. The size and scale of the image follow from the finished
 * boxes, so painting waits until all rasters are made.
 */
#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "Baker.h"
#include "Raster.h"

namespace hf {
namespace {

constexpr double kMargin = 20;
constexpr double kLongestSide = 2000;

// The pictures of one skin, and the box around them on the sheet.
struct Panel {
    std::vector<Raster> rasters;
    Box box;

    void Add(Raster raster) {
        const Box own = raster.box.Grown(kMargin);
        if (rasters.empty()) box = own;
        // The far edges are worked out before x and y move, since the old width and height are
        // measured from the old corner.
        const double right = std::max(box.x + box.width, own.x + own.width);
        const double bottom = std::max(box.y + box.height, own.y + own.height);
        box.x = std::min(box.x, own.x);
        box.y = std::min(box.y, own.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
        rasters.push_back(std::move(raster));
    }
};

void Paint(cairo_t* context, Raster& raster, double x, double y) {
    // The surface borrows the raster's pixels without copying them, so the raster must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    cairo_save(context);
    cairo_translate(context, x + raster.box.x, y + raster.box.y);
    cairo_scale(context, raster.box.width / raster.width, raster.box.height / raster.height);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

}  // namespace

void WritePreview(const Sheet& sheet, const std::filesystem::path& file) {
    std::map<std::string, Panel> panels;
    for (const Drawing& drawing : sheet.Drawings()) {
        Raster raster = Raster::Of(drawing);
        raster.box.x += drawing.layoutX;
        raster.box.y += drawing.layoutY;
        panels[drawing.skin].Add(std::move(raster));
    }
    if (panels.empty()) throw std::runtime_error("the sheet has no <g id=\"...\"> under its root");

    double width = 0, height = 0;
    for (const auto& [skin, panel] : panels) {
        width = std::max(width, panel.box.width);
        height += panel.box.height;
    }
    // A sheet of 1000 x 500 is enlarged by 1.5, while one of 4000 x 1000 is halved to keep its
    // longer side at 2000.
    const double scale = std::min(1.5, kLongestSide / std::max(width, height));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width * scale), int(height * scale));
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0x1d / 255.0, 0x11 / 255.0, 0x50 / 255.0);
    cairo_paint(context);
    cairo_scale(context, scale, scale);
    double top = 0;
    for (auto& [skin, panel] : panels) {
        // Moves the corner of the panel's box to the left edge, just below the panels already
        // painted.
        for (Raster& raster : panel.rasters) Paint(context, raster, -panel.box.x, top - panel.box.y);
        top += panel.box.height;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Thrown only after the context and the surface are released, so a failed write leaks neither.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace hf
