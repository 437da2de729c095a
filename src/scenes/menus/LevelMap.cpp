/*
 * Builds the scrolling campaign map and hands its parts to the FormChosenLevel that runs it.
 * AddLevelMap makes the scroll view and its tall content first, then adds scenery, road, bosses,
 * signs, level nodes, the goal and the ship as children of that content. Nodes, bosses, haze and
 * signs take their heights from NodePlace, so they move together when the winding or the rise
 * changes. The form's lists are filled in campaign order, so a position in them follows the
 * zero-based level or boss number.
 */
#include "scenes/menus/LevelMap.h"

#include "engine/draw/Line.h"
#include "engine/ui/Canvas.h"
#include "meta/campaign/ChosenLvByRayCast.h"
#include "meta/campaign/FormChosenLevel.h"
#include "meta/campaign/controler_spin_levelmap.h"
#include "scenes/menus/MenuParts.h"

namespace hf {
namespace {

// Heights are above the bottom of the map. The next level to play comes to rest where level 1 lies.
constexpr float kRise = 95.f, kFirstLevelHeight = 560.f;
// The goal lies 200 above the steady rise, so 420 of these 620 units remain over it.
constexpr float kMapHeight = kFirstLevelHeight + kRise * kCampaignLevelCount + 620.f;
// Dividing a zero-based level by this gives its entry in kRegions: level 24 gives 24 / 12 = 2.
// Five entries cover at most 60 levels.
constexpr int kLevelsEachRegion = 12;

// The road winds from side to side and turns at every boss level, which leaves a bay for that boss across from it.
// Each entry is a node's x, and how far it lies above the steady rise.
constexpr Vec2 kWinding[] = {{-150, 0},  {-10, -14}, {130, -6},   {250, 6},  {150, 24},  {5, 10},
                             {-135, -4}, {-255, 4},  {-140, 20},  {10, 0},   {155, -16}, {245, 10},
                             {115, 22},  {-25, 4},   {-165, -12}, {-245, 12}};

struct Region {
    const char* name;
    // The skin of its planets, and what drifts about in it.
    const char* skin;
    const char* drifter;
    // AddScenery replaces the alpha, so the colour alone matters here.
    Color haze;
};

constexpr Region kRegions[] = {
    {"RegionOrbit", "meadow", "map/satellite", Color::Hex(0x2a8bff)},
    {"RegionCandy", "candy", "map/doughnut", Color::Hex(0xe048d0)},
    {"RegionEmber", "ember", "map/cinder", Color::Hex(0xff6a24)},
    {"RegionFrost", "frost", "map/crystal", Color::Hex(0x40e8e0)},
    {"RegionNest", "yolk", "map/eggshell", Color::Hex(0xa050ff)},
};

// Takes a zero-based index. One past the last level is valid and gives the goal, which stands
// apart from the winding.
Vec2 NodePlace(int index) {
    if (index == kCampaignLevelCount) return {40.f, kFirstLevelHeight + kRise * float(index) + 200.f};
    // The table repeats every 16 levels while the height keeps rising. Index 17 uses entry 1, so
    // it lies at x = -10 and y = 560 + 95 * 17 - 14 = 2161.
    return kWinding[index % std::ssize(kWinding)] + Vec2{0.f, kFirstLevelHeight + kRise * float(index)};
}

// Hands back the widget with its type intact, so calls can be chained after placing it.
template <class T>
Widget<T> Place(Widget<T> widget, Vec2 place) {
    return widget.Bottom(place.x, place.y);
}

// 1 where the road turns on the right, and -1 on the left.
float TurnSide(int group) { return group % 2 == 0 ? 1.f : -1.f; }

// Height of the group's last level, the one with the boss. The widest points of kWinding are
// entries 3, 7, 11 and 15, right and left by turns, and TurnSide alternates to match. A change to
// the table or to kLevelsEachBoss has to keep the two in step.
float TurnHeight(int group) { return NodePlace((group + 1) * kLevelsEachBoss - 1).y; }

void AddScenery(Object& map) {
    // Copies stand 720 apart, and the loop runs 360 past the map's height so that the top edge is
    // covered too.
    for (float y = 360.f; y < kMapHeight + 360.f; y += 720.f) Place(AddPicture(map, "map/stars"), {0.f, y});
    for (int group = 0; group < kCampaignLevelCount / kLevelsEachBoss; ++group) {
        // A group takes the region of its first level, even if a region were to end inside the
        // group.
        const Region& region = kRegions[group * kLevelsEachBoss / kLevelsEachRegion];
        const float side = TurnSide(group), y = TurnHeight(group);
        Place(AddGlow(map, 1000.f, region.haze.WithAlpha(0.42f)), {-side * 150.f, y - 60.f});
        const auto drifter = Place(AddPicture(map, region.drifter), {-side * 296.f, y + 150.f});
        // Spreads the tilt over -35 to 34 without randomness, so the map looks the same each time:
        // groups 0, 1 and 2 get -35, 12 and -11. The Bob value cycles through 3, 4 and 5 to keep
        // neighbours out of step.
        drifter.Turn(float(group * 47 % 70 - 35)).With<Bob>(8.f, 3.f + float(group % 3));
        Place(AddPicture(map, region.drifter), {side * 318.f, y - 170.f}).Scale(0.5f).With<Rock>(14.f, 5.f);
    }
    Place(AddPicture(map, "map/home"), {0.f, 215.f});
}

// Makes one strip of the road without any points. The caller stores it in the form.
Ref<Line> AddRoad(Object& map, float width, Color color) {
    const auto road = Place(AddWidget<Line>(map, "Road", {}), {}).Tint(color);
    // Points count from the line's own origin, which Place puts at the map's bottom, so the road
    // scrolls with the map.
    road->worldSpace = false;
    road->width = width;
    return road;
}

// Each boss waits over a planet of its own.
void AddBossPlanets(FormChosenLevel& form, Object& map) {
    constexpr const char* kPlanets[] = {"map/cratered.", "map/banded.", "map/ringed."};
    for (int group = 0; group < kCampaignLevelCount / kLevelsEachBoss; ++group) {
        const Region& region = kRegions[group * kLevelsEachBoss / kLevelsEachRegion];
        const auto bay = Place(AddNode(map), {-TurnSide(group) * 130.f, TurnHeight(group)});
        // Joins shape and skin into one picture name: group 0 gives "map/cratered.meadow". A new
        // skin therefore needs a picture for each of the three shapes.
        AddPicture(bay, kPlanets[group % 3] + std::string(region.skin)).At(0, -26);
        // Pushed in group order, so entry n is boss n. Portraits start in the unmet tint.
        form.ShowBoss.push_back(AddBossPortrait(bay, group, 220.f).At(0, 30).Tint(kUnmetBoss));
        AddLabel(bay, BossById(group).nameKey, Style::Value, {280.f, 0.f}).FontSize(24.f).At(0, -104);
    }
}

// A sign stands beside the first level of each region, on the side from which the road comes.
void AddRegionSigns(Object& map) {
    for (int region = 0; region < std::ssize(kRegions); ++region) {
        const Vec2 first = NodePlace(region * kLevelsEachRegion);
        const float side = first.x < 0.f ? 1.f : -1.f;
        // The sign goes to the half of the map where the node itself lies. Region 1 starts at
        // index 12, x = 115, so its sign is at x = 238. Region 0 has no road below it and gets a
        // fixed spot.
        const Vec2 place = region == 0 ? Vec2{190.f, first.y - 50.f} : Vec2{-side * 238.f, first.y + 118.f};
        const auto sign = Place(AddPicture(map, "kit/pill", {224.f, 46.f}), place);
        AddLabel(sign, kRegions[region].name, Style::Caption, {208.f, 36.f}).FontSize(22.f);
    }
}

// Makes what levels and the goal have in common. The open and locked looks are separate children
// of the face, so one can be shown without the other; both are left visible here.
LevelNode AddNodeLooks(Object& root, Object& face, Picture open, Picture locked) {
    LevelNode node;
    node.root = root;
    const auto openLook = AddNode(face);
    node.openLook = openLook;
    node.nextMarker = AddPicture(openLook, "map/beacon").With<Pulse>(0.12f, 1.f);
    node.spin = root.Add<controler_spin_levelmap>();
    node.spin->wheel = AddPicture(openLook, "map/wheel").Hidden();
    AddPicture(openLook, open);
    node.lockedLook = AddPicture(face, locked);
    return node;
}

// The index counts from zero, while the number shown and the one sent to TapLevel count from one.
LevelNode AddLevel(Object& map, ChosenLvByRayCast& chooser, int index) {
    const bool hasBoss = (index + 1) % kLevelsEachBoss == 0;
    const auto button = AddPictureButton(map, {}, OP(chooser, TapLevel, index + 1), {108.f, 108.f});
    Place(button, NodePlace(index));
    const auto face = button.Face();
    LevelNode node = hasBoss ? AddNodeLooks(button, face, "map/boss_node.open", "map/boss_node.locked")
                             : AddNodeLooks(button, face, "map/node.open", "map/node.locked");
    node.number =
        AddLabel(face, Plain(std::to_string(index + 1)), Style::Heading, {80.f, 0.f}).Tint(kQuietText).At(0, 4);
    for (int mark = 0; mark < std::ssize(node.marks); ++mark) {
        // Centred for three marks: x is -30, 0 and 30, with the middle one 8 lower.
        const auto star = AddPicture(face, "map/mark").At(float(mark - 1) * 30.f, mark == 1 ? -48.f : -40.f);
        node.marks[mark] = star.Tint(Color::Hex(0x4a428c));
    }
    return node;
}

// Returns the outer node, which can be moved along the road while Bob sways the inner one. With a
// single node, both would write the same position.
Widget<> AddShip(Object& map) {
    const auto place = Place(AddNode(map), {});
    const auto ship = AddNode(place).At(0, 94).With<Bob>(6.f, 1.6f);
    AddGlow(ship, 150.f, kSkyText);
    AddWidget<Rig>(ship, "Ship", {}, "fighters/fighter0", "idle_1").Scale(0.62f);
    return place;
}

}  // namespace

void AddLevelMap(Stage& stage, Object& body) {
    const auto view = AddWidget<ScrollView>(body, "Map", {}).Fill().With<Mask>();
    const auto map = AddNode(view, {720.f, kMapHeight}).Bottom(0, 0);
    map.object.SetPivot(Anchor::kBottom);
    view->content = map;

    auto& form = view.object.Add<FormChosenLevel>();
    // Must exist before the level nodes, since their buttons are bound to it.
    auto& chooser = view.object.Add<ChosenLvByRayCast>();
    stage.home->formChosenLevel = form;
    stage.home->chosenLvByRayCast = chooser;
    view.object.Add<TestScroll>().map = form;
    form.Scroll = map;
    form.scrollEachLevel = kRise;
    form.launchPad = {0.f, 300.f};

    AddScenery(map);
    form.Dark = AddRoad(map, 30.f, kWhite);
    form.Dark->picture = "map/road";
    // Grows with the number of levels, so the road picture keeps its density on a longer road.
    form.Dark->tiling = 5.f * kCampaignLevelCount;
    form.normal = AddRoad(map, 18.f, Color::Hex(0x2fa8f5));
    form.light_line = AddRoad(map, 6.f, Color::Hex(0xd8fbff));
    AddBossPlanets(form, map);
    AddRegionSigns(map);
    for (int index = 0; index < kCampaignLevelCount; ++index) form.allLV.push_back(AddLevel(map, chooser, index));
    const auto goal = Place(AddNode(map), NodePlace(kCampaignLevelCount));
    // The goal becomes the last entry, after every level. It has no button, so root and face are
    // the same node, and its number and marks stay unset; code that walks the list has to allow
    // for that.
    form.allLV.push_back(AddNodeLooks(goal, goal, "map/goal.open", "map/goal.locked"));
    form.maybay = AddShip(map);
}

}  // namespace hf
