#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace hf {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value in a JSON file of the data folder. Whatever is missing or of the wrong kind throws a `DataError` that names
// the file and the path of the field. Files may hold comments.
class Data {
public:
    // Reads `data/<path>`. Files are parsed once.
    static Data Load(std::string_view path);
    static Data Parse(std::string_view text, std::string_view name);
    // The text of any file of the data folder.
    static std::string ReadText(std::string_view path);
    static bool Exists(std::string_view path);
    // The paths of the files in and below a folder of the data folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    std::vector<Data> Items() const;
    // An object's members, in the order of the file.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsArray() const;
    bool IsObject() const;
    bool IsString() const;
    bool IsNumber() const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;

    // This value as a `T`: a number, bool, string, enum (by number), `Vec2` ([x, y]), `Color`, a vector of any of
    // these, or any type with a function `void Read(const Data&, T&)` beside it.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    // Reads a member that must be there.
    template <class T>
    void Require(std::string_view key, T& value) const {
        Read((*this)[key], value);
    }
    // Reads a member if it is there, and otherwise leaves `value` alone.
    template <class T>
    void Optional(std::string_view key, T& value) const {
        if (Has(key)) Require(key, value);
    }
    // The same for a number that play can use only from `least` to `most`.
    template <class T>
    void Require(std::string_view key, T& value, T least, T most) const {
        const Data member = (*this)[key];
        Read(member, value);
        if (value < least || value > most) member.FailOutside(double(value), double(least), double(most));
    }
    template <class T>
    void Optional(std::string_view key, T& value, T least, T most) const {
        if (Has(key)) Require(key, value, least, most);
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Optional(key, fallback);
        return fallback;
    }

    // Fails on a member that is not one of `keys`: a misspelt optional field would otherwise go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    // Fails on the first member or entry, in or below this value, that no reader has reached since the file was parsed:
    // for a table whose reader reads all of it at once, a misspelt field.
    void RefuseUnread() const;
    // Fails on a number, in or below this value, that no number of the game holds: beyond a float's range.
    void RefuseHugeNumbers() const;
    // "file: path.to[3].field".
    const std::string& Where() const { return where; }
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailOutside(double value, double least, double most) const;

private:
    struct Reached;
    Data(std::shared_ptr<const void> node, std::shared_ptr<Reached> reached, std::string where)
        : node(std::move(node)), reached(std::move(reached)), where(std::move(where)) {}
    // A member or entry; `Reach` marks it as reached by a reader, `Children` gives them all unmarked.
    Data Reach(const void* child, std::string childWhere) const;
    std::vector<Data> Children() const;

    std::shared_ptr<const void> node;  // Opaque, to keep the JSON library out of this header.
    std::shared_ptr<Reached> reached;  // The values of the file that a reader has reached.
    std::string where;
};

inline void Read(const Data& data, int& value) { value = data.Int(); }
inline void Read(const Data& data, float& value) { value = data.Float(); }
inline void Read(const Data& data, bool& value) { value = data.Bool(); }
inline void Read(const Data& data, std::string& value) { value = data.String(); }
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Color& value);

template <class T>
requires std::is_enum_v<T>
void Read(const Data& data, T& value) { value = T(data.Int()); }

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

}  // namespace hf
