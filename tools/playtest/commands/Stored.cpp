/*
 * Reads and writes the game's key-value store from a script. Values leave the store through ToJson
 * and enter through ValueOf, and `expect` sends the wanted value through both, so that it compares
 * like with like.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "../Command.h"
#include "../Session.h"
#include "platform/Store.h"

namespace hf::playtest {
namespace {

// Widening the float 0.1 directly to a double would show 0.10000000149011612.
Answer ToJson(const Store::Value& value) {
    // By way of its shortest digits, so that a stored 0.1 reads as 0.1.
    if (const float* real = std::get_if<float>(&value)) return std::stod(fmt::format("{}", *real));
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

// An absent key gives null, which `sum` counts as 0 and `expect KEY null` accepts.
Answer Stored(const std::string& key) {
    const auto found = Store::All().find(key);
    return found == Store::All().end() ? Answer() : ToJson(found->second);
}

// The spelling decides the stored type: 1 is an int, 1.0 a float, and a JSON string is text.
Store::Value ValueOf(const Words& words, std::size_t index) {
    const Answer value = words.Json(index);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    return words.Int(index);
}

const Command set("set KEY VALUE", [](Session&, const Words& words) {
    Store::Set(words.Text(0), ValueOf(words, 1));
    return Answer{};
});

const Command unset("unset KEY", [](Session&, const Words& words) {
    Store::Delete(words.Text(0));
    return Answer{};
});

const Command get("get KEY", [](Session&, const Words& words) { return Answer{{"value", Stored(words.Text(0))}}; });

// Each term is a key, or a whole number, `*` and a key. An absent key counts 0.
const Command sum("sum TERM...", [](Session&, const Words& words) {
    double total = 0.0;
    for (std::size_t term = 0; term < words.Count(); ++term) {
        const std::string text = words.Text(term);
        const auto star = text.find('*');
        int factor = 1;
        if (star != std::string::npos) {
            // The factor must fill all the text before the star: "3*coins" counts coins three
            // times, while "3x*coins" and "*coins" are refused.
            const auto [end, error] = std::from_chars(text.data(), text.data() + star, factor);
            if (error != std::errc{} || end != text.data() + star)
                throw Mistake(text + " is not a number, * and a key");
        }
        const std::string key = star == std::string::npos ? text : text.substr(star + 1);
        const Answer value = Stored(key);
        if (!value.is_null() && !value.is_number()) throw std::runtime_error(key + " is " + Show(value));
        total += factor * (value.is_null() ? 0.0 : value.get<double>());
    }
    // A whole total is given as an integer, so 3.0 reads as 3 while 2.5 stays as it is.
    return Answer{{"value", total == std::trunc(total) ? Answer(std::int64_t(total)) : Answer(total)}};
});

const Command keys("keys", [](Session&, const Words&) {
    Answer all = Answer::object();
    for (const auto& [key, value] : Store::All()) all[key] = ToJson(value);
    return Answer{{"keys", all}};
});

const Command expect("expect KEY VALUE", [](Session&, const Words& words) {
    const Answer stored = Stored(words.Text(0));
    // Null is caught before ValueOf, which has no stored type for it.
    const Answer wanted = words.Json(1).is_null() ? Answer() : ToJson(ValueOf(words, 1));
    if (stored != wanted) throw std::runtime_error(words.Text(0) + " is " + Show(stored) + ", not " + Show(wanted));
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
