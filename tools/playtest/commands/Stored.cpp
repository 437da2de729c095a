#include <fmt/format.h>

#include "../Command.h"
#include "../Session.h"
#include "platform/Store.h"

namespace hf::playtest {
namespace {

Answer ToJson(const Store::Value& value) {
    // By way of its shortest digits, so that a stored 0.1 reads as 0.1.
    if (const float* real = std::get_if<float>(&value)) return std::stod(fmt::format("{}", *real));
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

Answer Stored(const std::string& key) {
    const auto found = Store::All().find(key);
    return found == Store::All().end() ? Answer() : ToJson(found->second);
}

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

const Command keys("keys", [](Session&, const Words&) {
    Answer all = Answer::object();
    for (const auto& [key, value] : Store::All()) all[key] = ToJson(value);
    return Answer{{"keys", all}};
});

const Command expect("expect KEY VALUE", [](Session&, const Words& words) {
    const Answer stored = Stored(words.Text(0));
    const Answer wanted = words.Json(1).is_null() ? Answer() : ToJson(ValueOf(words, 1));
    if (stored != wanted) throw std::runtime_error(words.Text(0) + " is " + Show(stored) + ", not " + Show(wanted));
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
