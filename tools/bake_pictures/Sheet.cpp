/*
 * Turns an SVG sheet into standalone documents, one per picture and skin. Both files are parsed up
 * front, and their elements with ids, other than pictures, go into one map of definitions.
 * Drawings then walks the groups under the root: Extract reads a group's data attributes, and Body
 * assembles its text, copying in the definitions that Resolve finds referenced. The map holds
 * handles into the two parsed documents, so rewriting is done on copies.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace hf {
namespace {

// Commas and blanks separate alike, so "1,2 3" gives three values and an empty text none. Reading
// stops at a word that is not a T, short of the stream's end, so "4, x" read as numbers throws.
template <class T>
std::vector<T> Split(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<T> values{std::istream_iterator<T>(in), {}};
    if (!in.eof()) throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
    return values;
}

// A missing attribute gives nothing, while one that is present but empty throws, since it holds 0
// numbers.
template <std::size_t count>
std::optional<std::array<double, count>> Numbers(pugi::xml_attribute attribute) {
    if (!attribute) return {};
    const auto values = Split<double>(attribute.value());
    if (values.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", attribute.name(), count));
    std::array<double, count> numbers;
    std::ranges::copy(values, numbers.begin());
    return numbers;
}

// A group's attribute, or else the root's.
pugi::xml_attribute Inherited(pugi::xml_node group, const char* name) {
    return group.attribute(name) ? group.attribute(name) : group.parent().attribute(name);
}

// Removes the translation that lays a picture out on its sheet, and returns it.
std::vector<double> TakeLayout(pugi::xml_node group) {
    const std::string transform = group.attribute("transform").value();
    const std::string opening = "translate(";
    const auto end = transform.find(')');
    std::vector<double> offset;
    if (transform.starts_with(opening) && end != std::string::npos) {
        offset = Split<double>(transform.substr(opening.size(), end - opening.size()));
        group.remove_attribute("transform");
        // Further transforms stay: "translate(40, 0) scale(2)" gives 40 and 0 and leaves "
        // scale(2)".
        if (end + 1 < transform.size()) group.append_attribute("transform") = transform.substr(end + 1).c_str();
    }
    // Without a leading translation this gives 0 and 0; "translate(5)" gives 5 and 0, as in SVG.
    offset.resize(2);
    return offset;
}

bool IsPicture(pugi::xml_node node) {
    return std::string_view(node.name()) == "g" && node.attribute("id") && node.parent() == node.root().first_child();
}

}  // namespace

// The body starts right after "<svg", so it closes the tag opened here. The view is stretched to
// fill a viewport rounded to whole pixels: a box of 10 by 7 at density 1.5 would be 15 by 10.5,
// and is rendered as 15 by 11.
std::string Drawing::Document(const Box& view, int width, int height) const {
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", width,
                       height, view.x, view.y, view.width, view.height, body);
}

// The sheet goes first: the map keeps the first entry for an id, so a sheet's definition wins over
// the palette's.
Sheet::Sheet(const std::filesystem::path& file, const std::filesystem::path& palette) {
    Load(document, file);
    Load(paletteDocument, palette);
}

void Sheet::Load(pugi::xml_document& into, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (const auto result = into.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    // A picture may share its id with a definition, such as a picture "flame" filled with the gradient "flame".
    for (const auto& found : into.select_nodes("//*[@id]")) {
        if (!IsPicture(found.node())) definitions.emplace(found.node().attribute("id").value(), found.node());
    }
}

std::vector<Drawing> Sheet::Drawings() const {
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (pugi::xml_node group : document.first_child().children()) {
        if (!IsPicture(group)) continue;
        const std::string id = group.attribute("id").value();
        try {
            if (id.empty() || id.find_first_of(" \t/") != std::string::npos) throw std::runtime_error("a bad name");
            auto skins = Split<std::string>(Inherited(group, "data-skins").value());
            // The empty skin is the plain picture: skins "dusk, gold" on "flame" yield "flame",
            // "flame.dusk" and "flame.gold", in this order.
            skins.insert(skins.begin(), "");
            for (const std::string& skin : skins) {
                drawings.push_back(Extract(group, skin));
                // Ids may contain dots, so a picture "flame.dusk" would clash with "flame" in the
                // skin "dusk".
                if (!names.insert(drawings.back().name).second) throw std::runtime_error("the name is used twice");
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("picture \"{}\": {}", id, error.what()));
        }
    }
    return drawings;
}

Drawing Sheet::Extract(pugi::xml_node group, const std::string& skin) const {
    Drawing drawing;
    drawing.name = group.attribute("id").value() + (skin.empty() ? "" : "." + skin);
    drawing.skin = skin;
    drawing.atlas = group.attribute("data-atlas").value();
    if (const auto box = Numbers<4>(group.attribute("data-box"))) {
        drawing.box = Box{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
        if (drawing.box->width <= 0 || drawing.box->height <= 0) throw std::runtime_error("data-box is empty");
    }
    drawing.slice = Numbers<4>(group.attribute("data-slice"));
    if (const auto density = Numbers<1>(Inherited(group, "data-density"))) drawing.density = (*density)[0];
    if (drawing.density <= 0) throw std::runtime_error("data-density must be above 0");

    // TakeLayout edits its node, and the same group is read again for its other skins, so it gets
    // a throwaway copy.
    pugi::xml_document scratch;
    const auto layout = TakeLayout(scratch.append_copy(group));
    drawing.layoutX = layout[0];
    drawing.layoutY = layout[1];
    drawing.body = Body(group, skin);
    return drawing;
}

std::string Sheet::Body(pugi::xml_node group, const std::string& skin) const {
    const pugi::xml_node source = document.first_child();
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("svg");
    for (pugi::xml_attribute attribute : source.attributes()) root.append_copy(attribute);
    // Document writes these four itself, and an attribute given twice would make the XML
    // malformed.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) root.remove_attribute(name);
    if (!root.attribute("xmlns")) root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";

    std::vector<std::string> used;
    Resolve(root, "", skin, used);
    for (const auto& style : source.select_nodes("style | defs/style")) {
        Resolve(root.append_copy(style.node()), "", skin, used);
    }
    pugi::xml_node defs = root.append_child("defs");
    pugi::xml_node picture = root.append_copy(group);
    TakeLayout(picture);
    // The id could clash with that of a definition copied into defs.
    picture.remove_attribute("id");
    Resolve(picture, "", skin, used);

    // Each copy can add references to the list, so this runs until none are left. The set allows
    // one copy per id, which also ends cycles of references.
    std::set<std::string> copied;
    while (!used.empty()) {
        const std::string id = used.back();
        used.pop_back();
        if (!copied.insert(id).second) continue;
        const auto definition = definitions.find(id);
        const bool isDefinition = definition != definitions.end();
        // An id that is not a definition may name another picture, which then loses its place on
        // the sheet so that the offset does not shift it.
        const auto original = isDefinition ? definition->second : source.find_child_by_attribute("g", "id", id.c_str());
        if (!original) throw std::runtime_error(fmt::format("#{} is not defined", id));
        pugi::xml_node copy = defs.append_copy(original);
        if (!isDefinition) TakeLayout(copy);
        Resolve(copy, id, skin, used);
    }

    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str().substr(std::string_view("<svg").size());
}

// Edits the node in place. With the skin "dusk", "#flame" becomes "#flame.dusk" if that is defined
// and stays as it is otherwise. Inside "flame.dusk" it stays "#flame" too, or the definition would
// refer to itself.
void Sheet::Resolve(pugi::xml_node node, const std::string& ownId, const std::string& skin,
                    std::vector<std::string>& used) const {
    const auto use = [&](const std::string& id) {
        // A skin's definition may build on the plain one that it replaces.
        const std::string skinned = id + "." + skin;
        return used.emplace_back(skinned != ownId && definitions.contains(skinned) ? skinned : id);
    };
    const auto withUrls = [&](std::string text) {
        const std::string_view opening = "url(#";
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            const auto length = text.find(')', at) - at;
            text.replace(at, length, use(text.substr(at, length)));
        }
        return text;
    };
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string value = attribute.value();
        const bool isLink = std::string_view(attribute.name()).ends_with("href") && value.starts_with('#');
        attribute = (isLink ? "#" + use(value.substr(1)) : withUrls(value)).c_str();
    }
    // This reaches the text inside style elements; an element itself has no value to set, so the
    // call leaves it unchanged.
    node.set_value(withUrls(node.value()).c_str());
    for (pugi::xml_node child : node.children()) Resolve(child, ownId, skin, used);
}

}  // namespace hf
