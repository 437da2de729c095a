#include "engine/base/Errors.h"

#include "engine/base/Ref.h"
#include "platform/Log.h"

namespace hf::Errors {
namespace {

int count = 0;
std::string last;

}  // namespace

void Report(const Entity* owner, std::string_view what) {
    ++count;
    std::string message = (owner ? owner->Describe() + ": " : "") + std::string(what);
    // A fault in an update comes back on every frame.
    if (message != last) Log::Error("{}", message);
    last = std::move(message);
}

int Count() { return count; }
const std::string& Last() { return last; }

}  // namespace hf::Errors
