/*
 * Decides from the frame count alone whether a clip plays and how far it is; the speaker, if there
 * is one, is merely told of the start.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Speaker.h"

namespace hf {

void AudioSource::Play() {
    if (!clip) return;
    startFrame = Time::Frame();
    looping = loop;
    if (Speaker* speaker = Speaker::Current()) speaker->Start(*this);
}

bool AudioSource::IsPlaying() const { return clip && startFrame && (looping || Elapsed() < clip->seconds); }

// A looping clip of 2 seconds is 1 second in after 5 seconds.
float AudioSource::Position() const { return IsPlaying() ? float(std::fmod(Elapsed(), clip->seconds)) : 0.f; }

}  // namespace hf
