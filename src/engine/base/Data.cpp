/*
 * Parses JSON into a shared tree and hands out views of it, each with a node, the file's set of
 * reached values and a path for messages. Access by key or index, also through `Items` and
 * `Members`, goes through `Reach`, which records the node; `Children` walks the same tree without
 * recording. `RefuseUnread` rests on that difference, so it must run after the readers. Typed
 * readers check the kind of value before they convert it, and report through `Fail`, which throws.
 */
#include "engine/base/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Paths.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonOf(const std::shared_ptr<const void>& node) { return *static_cast<const Json*>(node.get()); }

}  // namespace

struct Data::Reached {
    // Node addresses serve as identities, which works because the tree is only handed out as const
    // after parsing.
    std::set<const void*> values;
};

Data Data::Reach(const void* child, std::string childWhere) const {
    reached->values.insert(child);
    // The pointer aims at the child but shares ownership of the whole tree, so a view stays valid
    // after the `Data` it came from is gone.
    return {{node, child}, reached, std::move(childWhere)};
}

std::vector<Data> Data::Children() const {
    const Json& json = JsonOf(node);
    std::vector<Data> children;
    if (json.is_object()) {
        for (const auto& member : json.items()) {
            children.push_back({{node, &member.value()},
                                reached,
                                fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', member.key())});
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            children.push_back(
                {{node, &json[i]}, reached, fmt::format("{}{}[{}]", where, where.ends_with(':') ? " " : "", i)});
        }
    }
    return children;
}

Data Data::Load(std::string_view path) {
    // Copies from here share one `Reached`, so what one reader of a file has reached counts for
    // all later ones. A parse that throws stores nothing, and the next call tries again.
    static std::map<std::string, Data, std::less<>> files;
    auto file = files.find(path);
    if (file == files.end()) file = files.emplace(path, Parse(ReadText(path), path)).first;
    return file->second;
}

Data Data::Parse(std::string_view text, std::string_view name) {
    try {
        // The last two arguments turn on exceptions and the skipping of comments.
        return {std::make_shared<Json>(Json::parse(text, nullptr, true, true)), std::make_shared<Reached>(),
                fmt::format("{}:", name)};
    } catch (const Json::out_of_range& error) {
        // A number too large even for a double, which the library names but does not place.
        const std::string what = error.what();
        // The library puts the offending number between single quotes in its message; the text
        // between the first and last quote is then looked up in the source to find its line.
        const auto quote = what.find('\'');
        const std::string number =
            quote == std::string::npos ? "" : what.substr(quote + 1, what.rfind('\'') - quote - 1);
        const auto at = number.empty() ? std::string_view::npos : text.find(number);
        if (at == std::string_view::npos)
            throw DataError(fmt::format("{}: a number is beyond any that the game holds", name));
        throw DataError(fmt::format("{}: line {}: {} is beyond any number that the game holds", name,
                                    std::count(text.begin(), text.begin() + at, '\n') + 1, number));
    } catch (const Json::exception& error) {
        // Syntax errors arrive here. The handler for `out_of_range` has to stand first, because
        // that type derives from this one.
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
}

std::string Data::ReadText(std::string_view path) {
    const std::ifstream file(Paths::Data() / path, std::ios::binary);
    if (!file) throw DataError(fmt::format("{}: no such file in the data folder", path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Data::Exists(std::string_view path) { return std::filesystem::exists(Paths::Data() / path); }

std::vector<std::string> Data::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Data() / folder)) {
        // Relative to the data folder and with forward slashes, so that each path can go straight
        // to `Load` or `ReadText`.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Paths::Data()).generic_string());
    }
    // Directory iteration has no promised order; sorting gives the same list everywhere.
    std::ranges::sort(paths);
    return paths;
}

// Doesn't mark the member as reached, so asking for a field without reading it still leaves it to
// `RefuseUnread`.
bool Data::Has(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    return JsonOf(node).contains(std::string(key));
}

Data Data::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    // A path begins with a space after the file's colon and goes on with dots: "a.json:
    // player.speed".
    return Reach(&JsonOf(node).at(std::string(key)),
                 fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', key));
}

Data Data::operator[](int index) const {
    if (index < 0 || index >= Size()) Fail(fmt::format("has no entry {}", index));
    return Reach(&JsonOf(node).at(std::size_t(index)),
                 fmt::format("{}{}[{}]", where, where.ends_with(':') ? " " : "", index));
}

int Data::Size() const {
    if (!IsArray()) Fail("expected a list");
    return int(JsonOf(node).size());
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    // Indexing marks each entry as reached, but not what lies inside it.
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : JsonOf(node).items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Data::IsArray() const { return JsonOf(node).is_array(); }
bool Data::IsObject() const { return JsonOf(node).is_object(); }
bool Data::IsString() const { return JsonOf(node).is_string(); }
bool Data::IsNumber() const { return JsonOf(node).is_number(); }

int Data::Int() const {
    const Json& json = JsonOf(node);
    // Compared as a double, so a large value is refused before `get<int>` could narrow it. 3.0 is
    // refused because it is stored as a float, and -2147483648 because the limit is the same on
    // both sides of zero.
    if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return json.get<int>();
}

float Data::Float() const {
    if (!IsNumber()) Fail("expected a number");
    const double number = JsonOf(node).get<double>();
    // Checked before the cast, since converting a double beyond the float range is undefined. The
    // negated `<=` also refuses NaN.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("is beyond any number that the game holds");
    return float(number);
}

bool Data::Bool() const {
    if (!JsonOf(node).is_boolean()) Fail("expected true or false");
    return JsonOf(node).get<bool>();
}

std::string Data::String() const {
    if (!IsString()) Fail("expected a text");
    return JsonOf(node).get<std::string>();
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& member : JsonOf(node).items()) {
        // Indexing first gives the error the path of the member instead of that of the object.
        if (std::ranges::find(keys, member.key()) == keys.end()) (*this)[member.key()].Fail("unknown field");
    }
}

void Data::RefuseUnread() const {
    const Json& json = JsonOf(node);
    for (const Data& child : Children()) {
        // Reaching an object doesn't cover its members: if only `a` of {"a": {"b": 1}} was read,
        // this fails at `a.b`.
        if (!reached->values.contains(child.node.get()))
            child.Fail(json.is_object() ? "unknown field" : "is never read");
        child.RefuseUnread();
    }
}

void Data::RefuseHugeNumbers() const {
    const Json& json = JsonOf(node);
    // Only numbers stored as floating point need the test: a 64-bit integer ends near 1.8e19, far
    // below a float's 3.4e38.
    if (json.is_number_float() && !(std::abs(json.get<double>()) <= std::numeric_limits<float>::max())) {
        Fail("is beyond any number that the game holds");
    }
    for (const Data& child : Children()) child.RefuseHugeNumbers();
}

void Data::Fail(std::string_view problem) const {
    // The root's path already ends in a colon, so only deeper paths get one added.
    throw DataError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", problem));
}

void Data::FailOutside(double value, double least, double most) const {
    Fail(fmt::format("can't be {}: it lies from {} to {}", value, least, most));
}

void Read(const Data& data, Vec2& value) {
    if (data.Size() != 2) data.Fail("expected [x, y]");
    value = {data[0].Float(), data[1].Float()};
}

void Read(const Data& data, Color& value) {
    const auto color = Color::Parse(data.String());
    if (!color) data.Fail("expected a colour such as \"#ffcf4a\"");
    value = *color;
}

}  // namespace hf
