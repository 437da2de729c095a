#pragma once

#include <fmt/format.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// An element of a table in XML. Whatever is missing or malformed throws a `DataError` that names the file and the path.
class XmlElement {
public:
    // The root element of a document.
    static XmlElement Parse(std::string_view text, const std::string& name);

    bool Has(const char* name) const { return bool(node.child(name)); }
    // The first child element of that name.
    XmlElement operator[](const char* name) const;
    std::vector<XmlElement> Children() const;

    // These read an int, a float, a string or a bool, which is "true", "false" or an integer.
    template <class T>
    void Attribute(const char* name, T& value) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) Fail(std::string("the attribute ") + name + " is missing");
        if (!Convert(attribute.value(), value)) Fail(std::string(name) + " can't be \"" + attribute.value() + "\"");
    }
    // The same for a number that play can use only between `least` and `most`.
    template <class T>
    void Attribute(const char* name, T& value, T least, T most) const {
        Attribute(name, value);
        if (value < least || value > most)
            Fail(fmt::format("{} can't be {}: it lies from {} to {}", name, value, least, most));
    }
    // The same for a number that must be more than 0.
    template <class T>
    void Positive(const char* name, T& value) const {
        Attribute(name, value);
        if (!(value > 0)) Fail(fmt::format("{} can't be {}: it must be more than 0", name, value));
    }
    template <class T>
    void Text(T& value) const {
        if (!Convert(node.child_value(), value)) Fail(std::string("can't be \"") + node.child_value() + "\"");
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node, std::string where)
        : document(std::move(document)), node(node), where(std::move(where)) {}

    static bool Convert(std::string_view text, int& value);
    static bool Convert(std::string_view text, float& value);
    static bool Convert(std::string_view text, bool& value);
    static bool Convert(std::string_view text, std::string& value);

    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node node;
    std::string where;
};

}  // namespace hf
