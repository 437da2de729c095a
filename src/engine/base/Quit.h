#pragma once

namespace hf {

// Once this is set, the window closes after the frame.
inline bool quitRequested = false;

}  // namespace hf
