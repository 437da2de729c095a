#pragma once

// Everything that a screen is written with. See docs/screens.md.
#include "core/screens/RewardPicture.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Displays.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Screens.h"
