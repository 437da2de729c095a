/*
 * Holds three unrelated small components: a menu that shows a stored score, a line whose picture
 * follows the clock, and a shuffled list.
 */
#include "devtools/examples/Sundries.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/base/Quit.h"
#include "engine/base/Time.h"
#include "engine/draw/Line.h"
#include "engine/ui/Text.h"
#include "platform/Store.h"

namespace hf::examples {

void MainMenu::OnCreate() {
    toancanh->SetActive(true);
    diemcao->text = std::to_string(Store::GetInt("highscore"));
}

void MainMenu::Quit() { quitRequested = true; }

void TestLine::OnUpdate() {
    if (!line) return;
    line->offset = Time::Now() * heso;
    line->tiling = Time::Now() * heso2;
}

void TestRandom::OnCreate() {
    std::iota(dsdsd.begin(), dsdsd.end(), 0);
    // Shuffling a list that holds each number once is what rules out repeats; the seed differs
    // from run to run.
    std::ranges::shuffle(dsdsd, std::mt19937(std::random_device()()));
}

}  // namespace hf::examples
