/*
 * Chooses the display language and loads its XML texts into a lookup by key. Loading reads the
 * file and hands it to the parser, which returns a complete sheet or throws, so a damaged sheet
 * shows at loading rather than on the screen that needs the text.
 */
#include "core/texts/LanguageSheet.h"

#include <fmt/format.h>

#include <utf8proc.h>
#include <pugixml.hpp>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"
#include "platform/Device.h"

namespace hf {
namespace {

// Steps through the text one character at a time, by the byte length that utf8proc reports.
// Malformed bytes give a negative length, which ends the check. An empty text passes.
bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (utf8proc_ssize_t at = 0, size = utf8proc_ssize_t(text.size()); at < size;) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &character);
        if (length <= 0) return false;
        at += length;
    }
    return true;
}

}  // namespace

std::string_view NameOf(LanguageChoose language) { return language == LanguageChoose::paperVI ? "paperVI" : "paperEN"; }

LanguageChoose PreferredLanguage() {
    // A stored choice outranks the device. Its presence is tested first because an absent key
    // reads as 0, which would look like a choice. Without one, "vi" gives Vietnamese and any other
    // device language gives English.
    const bool vietnamese = ClassPlayerPreft::SetLanguage.Exists()
                                ? ClassPlayerPreft::SetLanguage.Get() == int(LanguageChoose::paperVI)
                                : Device::Language() == "vi";
    return vietnamese ? LanguageChoose::paperVI : LanguageChoose::paperEN;
}

LanguageSheet LanguageSheet::Load(std::string_view name) {
    return Parse(Data::ReadText(fmt::format("Xml/PAPER/{}.xml", name)), name);
}

LanguageSheet LanguageSheet::Parse(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    // Some texts are joined to numbers, and may be no more than a space.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw DataError(fmt::format("{}: {} at byte {}", name, parsed.description(), parsed.offset));

    LanguageSheet sheet;
    sheet.name = name;
    for (const pugi::xml_node entry : document.document_element().children()) {
        if (!IsUtf8(entry.name()) || !IsUtf8(entry.text().get())) {
            // Text directly under the root is a child without a name, so the message describes its
            // place instead.
            const std::string_view where = *entry.name() ? entry.name() : "between two entries";
            throw DataError(fmt::format("{}: {}: the text is not valid UTF-8", name, where));
        }
        // An insertion under an existing key changes nothing and reports false, so without this
        // test a repeated entry would be dropped silently.
        if (!sheet.entries.emplace(entry.name(), entry.text().get()).second) {
            throw DataError(fmt::format("{}: the key {} is repeated", name, entry.name()));
        }
    }
    return sheet;
}

const std::string& LanguageSheet::operator[](std::string_view key) const {
    if (const std::string* text = Find(key)) return *text;
    throw DataError(fmt::format("{}: the key {} is missing", name, key));
}

// For callers that can do without the text: a missing key gives null, where the index operator
// throws. The pointer leads into this sheet's own entries, so it must not outlive the sheet.
const std::string* LanguageSheet::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace hf
