/*
 * Feeds made-up frame times to the pacer and checks how many game steps it asks for.
 */
#include "app/Pacer.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(Pacer, MakesOneStepOnEveryFrameOfAnImperfect60HzDisplay) {
    for (double hertz : {59.94, 60.0, 60.05}) {
        Pacer pacer;
        for (int frame = 0; frame < 10'000; ++frame) {
            const double jitter = frame % 2 == 0 ? -0.001 : 0.001;
            ASSERT_EQ(pacer.StepsAfter(Pacer::Duration(1.0 / hertz + jitter)), 1) << hertz << " Hz, frame " << frame;
        }
    }
}

TEST(Pacer, KeepsTheGamesSpeedAtAnyRefreshRate) {
    for (int hertz : {30, 50, 75, 120, 144, 240}) {
        Pacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.StepsAfter(Pacer::Duration(1.0 / hertz));
        // Ten seconds at 60 steps a second make 600, whatever the number of frames.
        EXPECT_NEAR(steps, 600, 4) << hertz << " Hz";
    }
}

TEST(Pacer, GivesUpWhatALongStallHasLost) {
    Pacer pacer;
    // Five seconds are worth 300 steps, but four are made. The empty frame that follows shows that
    // the rest isn't owed.
    EXPECT_EQ(pacer.StepsAfter(Pacer::Duration(5.0)), 4);
    EXPECT_EQ(pacer.StepsAfter(Pacer::Duration(0.0)), 0);
}

}  // namespace
}  // namespace hf
