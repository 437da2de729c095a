/*
 * Builds the scrolling backdrops from one data file: a set for each sheet, with the same layers
 * but the sheet's own pictures, all handed to the manager. The sets, their galaxies and the bounce
 * walls start inactive, so nothing here shows until other code switches it on. The last sheet
 * serves as the menu's set and gets extra decoration.
 */
#include "engine/base/Data.h"
#include "engine/base/Screen.h"
#include "engine/contacts/Collider.h"
#include "engine/draw/Sprite.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "session/Layers.h"
#include "session/backgrounds/FormAllBackGound.h"
#include "session/backgrounds/Scrollers.h"

namespace hf {
namespace {

EachBackGroundInGame AddLayer(Object& parent, const std::string& sheet, const Data& data) {
    data.AllowOnly({"picture", "at", "speed", "reach", "scale", "tint", "mid", "meteor", "cloud"});
    const std::string picture = data["picture"].String();
    Object& object = parent.AddChild(picture, data["at"].As<Vec2>()).SetScale(data.Get("scale", 1.f));
    // The galaxies lie between the sky and all that is nearer.
    const int depth = picture == "sky" ? 0 : picture == "galaxy" ? 1 : 2;
    object.Add<Sprite>(sheet + "/" + picture, kBackgroundOrder + depth).color = data.Get("tint", kWhite);

    EachBackGroundInGame layer;
    layer.backGround = object;
    layer.speed = data["speed"].Float();
    data.Optional("reach", layer.hesoTrenDuoi);
    data.Optional("mid", layer.isMid);
    data.Optional("meteor", layer.isThienthach);
    data.Optional("cloud", layer.soluotChuan);
    // The mere presence of the key makes a cloud, so a "cloud" of 0 still counts.
    layer.isCloud = data.Has("cloud");
    return layer;
}

ListGroupBgrInGame AddSet(Object& parent, const std::string& sheet, const Data& data) {
    Object& root = parent.AddChild(sheet).SetActive(false);
    ListGroupBgrInGame set{root, {}};
    for (const Data& layer : data["layers"].Items()) set.typeGroup.push_back(AddLayer(root, sheet, layer));

    auto& choice = root.Add<ControlBgrInGame>();
    // The file needs a galaxy for each slot of `bgr`. Galaxies stay out of `typeGroup` and carry a
    // mover of their own instead.
    for (int i = 0; i < std::ssize(choice.bgr); ++i) {
        const EachBackGroundInGame galaxy = AddLayer(root, sheet, data["galaxies"][i]);
        galaxy.backGround->SetActive(false).Add<NewMoveBackGround>().layer = galaxy;
        choice.bgr[i] = galaxy.backGround;
    }
    return set;
}

// A wisp of haze that drifts across, and now and then a shooting star.
void DecorateMenuSet(Object& root, const std::string& sheet) {
    Object& wisp = root.AddChild("Wisp", {2.f, 2.6f});
    wisp.Add<Sprite>(sheet + "/wisp", kBackgroundOrder + 1);
    wisp.Add<NewMoveBackGroundLeft>().speedy = 0.25f;

    const Vec2 from{-9.f, 10.f}, to{45.f, -35.f};
    // The path (54, -45) points to about -40 degrees; with the added 90 the star stands at about
    // 50.
    Object& star = root.AddChild("ShootingStar", from).SetLocalRotation(AngleOf(to - from) + 90.f);
    star.Add<Sprite>(sheet + "/comet", kBackgroundOrder + 2);
    auto& flight = star.Add<MoveBgr>();
    flight.startMarker = root.AddChild("From", from);
    flight.endMarker = root.AddChild("To", to);
    flight.speed = 7.f;
}

// Closes the field for what bounces. The walls are named "1" to "4", from the floor on.
Object& AddWalls(Object& parent) {
    constexpr float kSize = 20.f;
    Object& walls = parent.AddChild("Walls").SetActive(false);
    for (int i = 0; i < 4; ++i) {
        // The angles are -90, 0, 90 and 180, so the order is floor, right, ceiling, left. Half a
        // wall's size is added to put the inner face, not the centre, on the field's edge.
        const Vec2 centre = Direction(float(i - 1) * 90.f) * (Screen::HalfField() + kSize / 2.f);
        walls.AddChild(std::to_string(i + 1), centre).Add<Collider>(kWallLayer, Vec2{kSize, kSize}).solid = true;
    }
    return walls;
}

}  // namespace

void AddBackgrounds(Stage& stage) {
    const Data data = Data::Load("backgrounds.json");
    const auto sheets = data["sheets"].As<std::vector<std::string>>();
    Object& root = stage.root.AddChild("Backgrounds");
    auto& manager = root.Add<FormAllBackGound>();
    for (const std::string& sheet : sheets) manager.listBackGroundInGame.push_back(AddSet(root, sheet, data));
    // With four sheets this is 3, the index of the set that is decorated next. The sheet list must
    // not be empty, since `back()` needs an element.
    manager.NoBgrMenu = int(sheets.size()) - 1;
    DecorateMenuSet(*manager.listBackGroundInGame.back().parrent, sheets.back());
    manager.Physical_interaction_miniBoss_3 = AddWalls(root);
    stage.shared->formAllBackGround = manager;
}

}  // namespace hf
