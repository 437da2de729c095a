#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace hf {

// The answers that a client owes. They are given on a later frame, never inside the call that asked.
class Later {
public:
    void Post(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    // Once a frame. An answer sits out one call, because it may have been posted earlier in this very frame.
    void Poll() {
        const auto now = std::exchange(due, std::exchange(waiting, {}));
        for (const auto& answer : now) answer();
    }

private:
    std::vector<std::function<void()>> waiting, due;
};

}  // namespace hf
