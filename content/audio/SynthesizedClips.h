#pragma once

#include <memory>

class AudioClip;

// The game's sounds, made from simple waveforms where a studio recording would stand.
class SynthesizedClips
{
public:
    static std::shared_ptr<const AudioClip> MainBackground();
    static std::shared_ptr<const AudioClip> FashonBackground();
    static std::shared_ptr<const AudioClip> ButtonClick();
    static std::shared_ptr<const AudioClip> StarsClick();
    static std::shared_ptr<const AudioClip> WearingCloth();
};
