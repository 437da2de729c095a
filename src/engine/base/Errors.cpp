#include "engine/base/Errors.h"

#include <spdlog/spdlog.h>

#include "engine/base/Ref.h"

namespace hf::Errors {
namespace {

int count = 0;
std::string last;

}  // namespace

void Report(const Entity* owner, std::string_view what) {
    ++count;
    std::string message = (owner ? owner->Describe() + ": " : "") + std::string(what);
    // A fault in an update comes back on every frame.
    if (message != last) spdlog::error("{}", message);
    last = std::move(message);
}

int Count() { return count; }
const std::string& Last() { return last; }

}  // namespace hf::Errors
