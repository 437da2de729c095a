#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace hf {

// A rectangle in a sheet's units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

// One picture of a sheet in one skin, as an SVG document that holds only what the picture uses.
struct Drawing {
    std::string name;  // Without the sheet's.
    std::string skin;
    std::string atlas;  // Empty for that of the sheet's folder.
    double layoutX = 0, layoutY = 0;
    std::optional<Box> box;
    std::optional<std::array<double, 4>> slice;
    double density = 1.5;
    // The document from the root's attributes on; `Document` adds the viewport.
    std::string body;

    // The document that shows `view` in a viewport of the given size.
    std::string Document(const Box& view, int width, int height) const;
};

// Takes an SVG sheet apart into its drawings. Throws on a mistake in the sheet, naming the picture.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, const std::filesystem::path& palette);

    // Each picture, followed by its skins.
    std::vector<Drawing> Drawings() const;

private:
    void Load(pugi::xml_document& into, const std::filesystem::path& file);
    Drawing Extract(pugi::xml_node group, const std::string& skin) const;
    std::string Body(pugi::xml_node group, const std::string& skin) const;
    // Points the references in and below `node` at the skin's definitions, and appends the ids they end up naming.
    void Resolve(pugi::xml_node node, const std::string& ownId, const std::string& skin,
                 std::vector<std::string>& used) const;

    pugi::xml_document document, paletteDocument;
    std::map<std::string, pugi::xml_node> definitions;
};

}  // namespace hf
