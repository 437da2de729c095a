#pragma once

namespace hf {

// Something that takes part in play, and that the session or a wave starts and stops.
class IMethorInGame {
public:
    virtual void RunIMethorInGame() = 0;
    virtual void Stop() = 0;

protected:
    ~IMethorInGame() = default;
};

}  // namespace hf
