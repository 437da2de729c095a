/*
 * Loads the three rows of difficulty factors from their XML table. `ReadFile` fills a local array
 * and returns it only when every row has been read, and `Load` assigns the result after that,
 * which is why an exception midway leaves the old rows in place. The position of an element in the
 * file decides its row, whatever the element is called.
 */
#include "waves/levels/Level_Of_Difficulty.h"

#include "engine/base/Data.h"
#include "waves/levels/XmlElement.h"

namespace hf {
namespace {

constexpr const char* kFile = "levels/Info_Difficulty.xml";
// The bosses' tuning has a row for each difficulty.
constexpr int kHardestBossRow = 2;

// `Positive` throws on a missing attribute as well as on 0 or less, so after a successful read
// none of the defaults of 1 remains unless the file says 1.
void Read(const XmlElement& element, DifficultyBasic& row) {
    element.Positive("soluonggai", row.soluonggai);
    element.Positive("waveNum", row.waveNum);
    element.Positive("bulletSpeed", row.bulletSpeed);
    element.Positive("giancach", row.giancach);
    element.Positive("waitForFly", row.waitForFly);
    element.Positive("timespace", row.timespace);
    element.Positive("health", row.health);
    element.Positive("score", row.score);
    element.Positive("veloboom_min", row.veloboom_min);
    // Spelled `voloboom_max` here but `veloboom_max` in the stream's row; each must match its
    // attribute in the file exactly.
    element.Positive("voloboom_max", row.voloboom_max);
    element.Positive("delay", row.delay);
    element.Positive("fireRate", row.fireRate);
    element.Positive("speed", row.speed);
}

void Read(const XmlElement& element, DifficultyMeteorite& row) {
    element.Positive("health", row.health);
    element.Positive("timeOnturn", row.timeOnturn);
    element.Positive("fireRate", row.fireRate);
    element.Positive("kmin", row.kmin);
    element.Positive("kmax", row.kmax);
    element.Positive("speedy", row.speedy);
    element.Positive("veloboom_min", row.veloboom_min);
    element.Positive("veloboom_max", row.veloboom_max);
    element.Positive("veloboom_speed", row.veloboom_speed);
}

}  // namespace

std::array<EachDifficulty, 3> Level_Of_Difficulty::ReadFile() {
    const XmlElement root = XmlElement::Parse(Data::ReadText(kFile), kFile);
    const std::vector<XmlElement> elements = root.Children();
    std::array<EachDifficulty, 3> rows;
    // The loop below indexes without a check, so too few elements must be caught here. Elements
    // after the third are ignored.
    if (elements.size() < rows.size()) root.Fail("needs three rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Read(elements[i]["DifficultyBasic"], rows[i].difficultyBasic);
        Read(elements[i]["DifficultyMeteorite"], rows[i].difficultyMeteorite);
        // A row number, not a factor: 0 is allowed, and 3 throws.
        elements[i]["DifficultyBoss"].Attribute("dokhoBoss", rows[i].difficultyBoss.dokhoBoss, 0, kHardestBossRow);
    }
    return rows;
}

void Level_Of_Difficulty::Load() { eachDifficulty = ReadFile(); }

}  // namespace hf
