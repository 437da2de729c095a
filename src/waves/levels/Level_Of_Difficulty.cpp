#include "waves/levels/Level_Of_Difficulty.h"

#include "engine/base/Data.h"
#include "waves/levels/XmlElement.h"

namespace hf {
namespace {

constexpr const char* kFile = "levels/Info_Difficulty.xml";

void Read(const XmlElement& element, DifficultyBasic& row) {
    element.Attribute("soluonggai", row.soluonggai);
    element.Attribute("waveNum", row.waveNum);
    element.Attribute("bulletSpeed", row.bulletSpeed);
    element.Attribute("giancach", row.giancach);
    element.Attribute("waitForFly", row.waitForFly);
    element.Attribute("timespace", row.timespace);
    element.Attribute("health", row.health);
    element.Attribute("score", row.score);
    element.Attribute("veloboom_min", row.veloboom_min);
    element.Attribute("voloboom_max", row.voloboom_max);
    element.Attribute("delay", row.delay);
    element.Attribute("fireRate", row.fireRate);
    element.Attribute("speed", row.speed);
}

void Read(const XmlElement& element, DifficultyMeteorite& row) {
    element.Attribute("health", row.health);
    element.Attribute("timeOnturn", row.timeOnturn);
    element.Attribute("fireRate", row.fireRate);
    element.Attribute("kmin", row.kmin);
    element.Attribute("kmax", row.kmax);
    element.Attribute("speedy", row.speedy);
    element.Attribute("veloboom_min", row.veloboom_min);
    element.Attribute("veloboom_max", row.veloboom_max);
    element.Attribute("veloboom_speed", row.veloboom_speed);
}

}  // namespace

void Level_Of_Difficulty::Load() {
    const XmlElement root = XmlElement::Parse(Data::ReadText(kFile), kFile);
    const std::vector<XmlElement> elements = root.Children();
    auto rows = eachDifficulty;
    if (elements.size() < rows.size()) root.Fail("needs three rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Read(elements[i]["DifficultyBasic"], rows[i].difficultyBasic);
        Read(elements[i]["DifficultyMeteorite"], rows[i].difficultyMeteorite);
        elements[i]["DifficultyBoss"].Attribute("dokhoBoss", rows[i].difficultyBoss.dokhoBoss);
    }
    eachDifficulty = rows;
}

}  // namespace hf
