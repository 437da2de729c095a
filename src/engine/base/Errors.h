#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace hf {

class Entity;

// Faults that the game survives. A player goes on playing; tests and playtest runs fail on the count.
namespace Errors {

void Report(const Entity* owner, std::string_view what);
int Count();
const std::string& Last();

// Runs a callback; an exception ends only that callback, and is reported with its owner.
template <class F>
void Guard(const Entity* owner, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(owner, error.what());
    }
}

}  // namespace Errors
}  // namespace hf
