#include "engine/base/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Paths.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonOf(const std::shared_ptr<const void>& node) { return *static_cast<const Json*>(node.get()); }

}  // namespace

Data Data::Load(std::string_view path) {
    static std::map<std::string, Data, std::less<>> files;
    auto file = files.find(path);
    if (file == files.end()) file = files.emplace(path, Parse(ReadText(path), path)).first;
    return file->second;
}

Data Data::Parse(std::string_view text, std::string_view name) {
    try {
        return {std::make_shared<Json>(Json::parse(text, nullptr, true, true)), fmt::format("{}:", name)};
    } catch (const Json::exception& error) {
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
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Paths::Data()).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

bool Data::Has(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    return JsonOf(node).contains(std::string(key));
}

Data Data::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return {{node, &JsonOf(node).at(std::string(key))},
            fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', key)};
}

Data Data::operator[](int index) const {
    if (index < 0 || index >= Size()) Fail(fmt::format("has no entry {}", index));
    return {{node, &JsonOf(node).at(std::size_t(index))}, fmt::format("{}[{}]", where, index)};
}

int Data::Size() const {
    if (!IsArray()) Fail("expected a list");
    return int(JsonOf(node).size());
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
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
    if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return json.get<int>();
}

float Data::Float() const {
    if (!IsNumber()) Fail("expected a number");
    return JsonOf(node).get<float>();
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
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown field");
    }
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", problem));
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
