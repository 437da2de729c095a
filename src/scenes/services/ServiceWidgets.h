#pragma once

// The parts of the services' root object that can be seen.
namespace hf {

class Object;
class PlatformScreens;
class Vek_Interface;

// The full-screen ad and the consent form.
void AddHouseAdScreens(PlatformScreens& screens);
// The banner and the medium rectangle.
void AddInlineAds(Object& canvas);
void AddLocalBoards(PlatformScreens& screens);
// The recipes of the widgets that the facade puts on a result screen.
void SetRankWidgets(Vek_Interface& facade);

}  // namespace hf
