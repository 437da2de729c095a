/*
 * Enters the gameplay scene once and compares the place of each tutorial's advice with each text
 * label of the three result forms. Nothing is opened or pressed; the layout alone decides.
 */
#include <string>
#include <vector>

#include "core/screens/ManagerUIIngame.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TutorialHand.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "meta/tutorials/TutorialReplay.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using ResultTutorials = GameTest;

// The advice of the tutorials on the results hides none of their figures, ranks or buttons' words.
TEST_F(ResultTutorials, AdviceCoversNoLabelOfTheResults) {
    EnterGameplay();
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    // Each of these three is checked against each of the three results below, so a new tutorial or
    // form only needs an entry in its list.
    const std::vector<const Object*> tutorials{&screens.TutorialNextLevel_->object, &screens.tutorialUpgrade->object,
                                               &screens.tutorialReplay->object};
    const std::vector<const Object*> results{&screens.formWinCampaign->object, &screens.formDefeat->object,
                                             &screens.formAllButon->object};
    for (const Object* tutorial : tutorials) {
        const TutorialHand* hand = tutorial->FindInChildren<TutorialHand>();
        ASSERT_NE(hand, nullptr) << tutorial->Describe();
        // World rectangles are needed because the advice and the labels have different parents, so
        // their local positions can't be compared.
        const Rect advice = hand->advice->WorldRect();
        for (const Object* result : results) {
            for (const Text* label : result->FindAllInChildren<Text>())
                EXPECT_FALSE(advice.Overlaps(label->object.WorldRect()))
                    << tutorial->Describe() << " covers " << label->object.Describe();
        }
    }
}

}  // namespace
}  // namespace hf
