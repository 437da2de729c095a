/*
 * Gives each entity a counter that outlasts it, and makes the names used in messages. The
 * constructor takes a counter and keeps its value as `birth`; the destructor raises it by two and
 * puts it up for reuse, so handles to the earlier owner no longer match.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace hf {
namespace {

struct Stamps {
    // A deque, because adding at its end never moves the counters that entities and handles point
    // to.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

// Never freed: static handles are read until the process ends.
Stamps& TheStamps() {
    static auto* stamps = new Stamps;
    return *stamps;
}

std::uint32_t* TakeStamp() {
    Stamps& stamps = TheStamps();
    if (stamps.unused.empty()) return &stamps.all.emplace_back(0);
    std::uint32_t* stamp = stamps.unused.back();
    stamps.unused.pop_back();
    return stamp;
}

}  // namespace

Entity::Entity() : stamp(TakeStamp()), birth(*stamp) {}

Entity::~Entity() {
    *stamp = birth + 2;
    TheStamps().unused.push_back(stamp);
}

std::string Entity::Describe() const { return ClassName(typeid(*this)); }

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // Searches only before the first '<', so `hf::Ref<hf::Object>` becomes `Ref<hf::Object>`.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsent(const char* handle) {
    const std::string_view signature = handle;
    const auto type = signature.rfind('[');
    throw std::logic_error("used an absent handle " + std::string(signature.substr(type == signature.npos ? 0 : type)));
}

}  // namespace hf
