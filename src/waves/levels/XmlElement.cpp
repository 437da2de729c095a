/*
 * Wraps pugixml nodes so that each error can tell where it arose. `Parse` makes the root element,
 * and `operator[]` and `Children` pass its document on and extend the path. Since a pugixml node
 * is only a handle into its document, each element shares ownership of that document and stays
 * usable after the root element is gone.
 */
#include "waves/levels/XmlElement.h"

#include <fmt/format.h>

#include "core/util/Numbers.h"
#include "engine/base/Data.h"

namespace hf {
namespace {

// Leaves `value` as it was when the text did not parse.
template <class T>
bool Take(std::optional<T> parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, const std::string& name) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) throw DataError(fmt::format("{}: {} at byte {}", name, result.description(), result.offset));
    const pugi::xml_node root = document->document_element();
    return {document, root, name + ": " + root.name()};
}

XmlElement XmlElement::operator[](const char* name) const {
    // pugixml returns an empty node for a missing child, which would otherwise go unnoticed until
    // something was read from it.
    if (!Has(name)) Fail(fmt::format("the element {} is missing", name));
    return {document, node.child(name), where + "/" + name};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : node.children()) {
        // pugixml by default drops comments and text of mere white space, so indentation between
        // elements does not end up here.
        if (child.type() != pugi::node_element) Fail("holds text where elements belong");
        // The index counts all siblings, whatever their names: the second child is `[1]`.
        children.push_back({document, child, fmt::format("{}/{}[{}]", where, child.name(), children.size())});
    }
    return children;
}

void XmlElement::Fail(const std::string& problem) const { throw DataError(where + ": " + problem); }

bool XmlElement::Convert(std::string_view text, int& value) { return Take(ParseInt(text), value); }

bool XmlElement::Convert(std::string_view text, float& value) { return Take(ParseFloat(text), value); }

bool XmlElement::Convert(std::string_view text, bool& value) {
    // "2" counts as true, while "yes" fails and leaves `value` alone.
    int number = text == "true";
    if (text != "true" && text != "false" && !Convert(text, number)) return false;
    value = number != 0;
    return true;
}

bool XmlElement::Convert(std::string_view text, std::string& value) {
    value = text;
    return true;
}

}  // namespace hf
