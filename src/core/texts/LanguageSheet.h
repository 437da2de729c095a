#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hf {

// The languages, by their stored numbers. The names are those of their sheets.
enum class LanguageChoose { paperEN, paperVI };

std::string_view NameOf(LanguageChoose language);
// The stored choice, or else the device's language if it is Vietnamese, or else English.
LanguageChoose PreferredLanguage();

// The texts of one language, by key.
class LanguageSheet {
public:
    // Reads `data/Xml/PAPER/<name>.xml`. Bad XML, a text that is not UTF-8 or a repeated key throws a `DataError` that
    // names it.
    static LanguageSheet Load(std::string_view name);
    static LanguageSheet Parse(std::string_view xml, std::string_view name);

    // A missing key throws a `DataError` that names it.
    const std::string& operator[](std::string_view key) const;
    // Null for a missing key.
    const std::string* Find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& Entries() const { return entries; }

private:
    std::string name;
    std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace hf
