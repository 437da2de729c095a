/*
 * Checks playback on two levels: sources, which keep their own time and play even without a
 * device, and the speaker, which carries their state over to SDL's mixer on each Update. Mixer
 * state is therefore read only after an Update. The remaining tests check clip names and measure
 * the sound files themselves with SoX.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Data.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/Programs.h"

namespace hf {
namespace {

class AudioTest : public EngineTest {
protected:
    static AudioSource& Source(std::string_view clip, bool loop = false) {
        auto& source = Scene::Root().AddChild("Source").Add<AudioSource>();
        source.clip = Clip::Find(clip);
        source.loop = loop;
        return source;
    }
    static std::unique_ptr<Speaker> OpenSpeaker(const char* driver) {
        // SDL reads the driver's name when audio is initialised, so it must be set before the
        // speaker opens.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        auto speaker = Speaker::Open();
        // The mixer marks a pause with SDL's clock, so one in the clock's first millisecond would not count.
        while (SDL_GetTicks64() == 0) SDL_Delay(1);
        return speaker;
    }
};

TEST_F(AudioTest, AClipLastsItsLengthFromItsLastStartWhateverTheTimeScale) {
    AudioSource &once = Source("effects/laser_beam"), &looped = Source("effects/laser_beam", true);
    ASSERT_FLOAT_EQ(once.clip->seconds, 1.f);
    // Sources must ignore the time scale, so the whole test runs with game time frozen.
    Time::scale = 0.f;
    once.Play();
    looped.Play();
    Engine::Run(0.5f);
    // The restart at 0.5 moves the end of this one-second clip to 1.5: it still plays at 1.45 and
    // is over at 1.55. The loop, not restarted, has by then wrapped round to 0.55.
    once.Play();
    Engine::Run(0.95f);
    EXPECT_TRUE(once.IsPlaying());
    Engine::Run(0.1f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_NEAR(looped.Position(), 0.55f, 1e-3f);

    looped.object.SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceTheSourcesStillPlay) {
    EXPECT_EQ(OpenSpeaker("absent"), nullptr);
    AudioSource& source = Source("effects/click");
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AnEffectKeepsOneChannelWhichFollowsItsSource) {
    const auto speaker = OpenSpeaker("dummy");
    AudioSource &beam = Source("effects/gun_prism", true), &sight = Source("effects/lock_on", true);
    for (int i = 0; i < 3; ++i) {
        beam.Play();
        sight.Play();
        speaker->Update(false);
    }
    // Six starts leave two channels, since a source that starts again reuses its own.
    EXPECT_EQ(Mix_Playing(-1), 2);

    // The beam played first and holds channel 0, the sight channel 1. Muting one must leave the
    // other audible.
    beam.mute = true;
    speaker->Update(false);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_GT(Mix_Volume(1, -1), 0);

    speaker->Update(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    beam.Stop();
    // Destroying the source must free its channel just as Stop does.
    sight.object.Destroy();
    speaker->Update(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, TheLastTrackStartedIsHeardAndThenTheOneBelowIt) {
    const auto speaker = OpenSpeaker("dummy");
    AudioSource &below = Source("music/star_chart", true), &above = Source("music/foul_play", true);
    // Tells which track is heard by its length, after bringing the mixer up to date.
    const auto heardSeconds = [&] {
        speaker->Update(false);
        return Mix_PlayingMusic() ? Mix_MusicDuration(nullptr) : 0.0;
    };
    below.Play();
    above.Play();
    EXPECT_NEAR(heardSeconds(), above.clip->seconds, 0.01);
    Engine::Run(20.f);
    above.Stop();
    EXPECT_NEAR(heardSeconds(), below.clip->seconds, 0.01);
    // The lower track kept its time while it was covered, so it comes back about 20 seconds in and
    // not from its start.
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 19.9);
    below.Stop();
    EXPECT_EQ(heardSeconds(), 0.0);
}

TEST(Clips, AnUnknownNameInATableIsAnError) {
    EXPECT_THROW(Data::Parse(R"("effects/absent")", "table").As<const Clip*>(), DataError);
}

// The first figure of a row of SoX's statistics.
float Figure(const std::string& statistics, const std::string& row) {
    // Reading a float skips the blanks after the row's name and stops behind the first number.
    return std::stof(statistics.substr(statistics.find(row) + row.size()));
}

TEST(Clips, NoneIsSilentOrClipsAndTheTracksAreEquallyLoud) {
    std::set<std::string> names;
    for (const Clip& clip : Clip::All()) {
        SCOPED_TRACE(clip.name);
        EXPECT_TRUE(names.insert(clip.name).second);
        // SoX prints its statistics to the error stream, so that is joined to the captured output.
        const std::string statistics = RunShell("sox '" + clip.File().string() + "' -n stats 2>&1").output;
        EXPECT_LT(Figure(statistics, "Pk lev dB"), -1.f);
        // Tracks must lie within 1 dB of -20.5, while effects may stray 10 dB from -16.
        EXPECT_NEAR(Figure(statistics, "RMS lev dB"), clip.IsMusic() ? -20.5f : -16.f, clip.IsMusic() ? 1.f : 10.f);
        // A layer that SoX could not make comes out as a constant level, which measures as loud and is not heard.
        EXPECT_NEAR(Figure(statistics, "DC offset"), 0.f, 0.02f);
    }
    // Without this an empty list of clips would pass.
    EXPECT_FALSE(names.empty());
}

}  // namespace
}  // namespace hf
