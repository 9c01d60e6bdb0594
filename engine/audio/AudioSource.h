#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

class AudioClip;

// Plays a clip (looping or once) and one-shots over it.
class AudioSource : public Behaviour
{
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Switched while the clip plays, it reaches the playing voice by the next frame's end: switched
    // off, the pass under way plays out.
    bool loop = false;
    bool playOnAwake = true;

    // Starts the clip from its beginning, also when it is already playing.
    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _voice = 0;
    double _startTime = 0.0;
    // Seconds of one pass of the playing clip at its pitch.
    double _passSeconds = 0.0;
    // Whether the playing voice loops, and else when it ends.
    bool _voiceLoops = false;
    double _endTime = 0.0;
    bool _playing = false;
};
