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
    // Looped while the humanoid swims, and played once as it falls into the water.
    static std::shared_ptr<const AudioClip> SwimStrokes();
    static std::shared_ptr<const AudioClip> Splash();
};
