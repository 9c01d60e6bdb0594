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
    // Footsteps by the floor: a soft thud, a crunch in the sand, a knock on planks, a slosh in
    // shallow water.
    static std::shared_ptr<const AudioClip> StepDefault();
    static std::shared_ptr<const AudioClip> StepSand();
    static std::shared_ptr<const AudioClip> StepWood();
    static std::shared_ptr<const AudioClip> StepWater();
    // Firearms: a sharp crack for the pistol, a heavier one for the rifle, the launcher's whoosh,
    // the rocket's blast, the click of an empty magazine, a reload's clicks, the cloth of raising
    // a weapon and the knock of taking one out.
    static std::shared_ptr<const AudioClip> PistolShot();
    static std::shared_ptr<const AudioClip> RifleShot();
    static std::shared_ptr<const AudioClip> RocketLaunch();
    static std::shared_ptr<const AudioClip> Explosion();
    static std::shared_ptr<const AudioClip> EmptyClick();
    static std::shared_ptr<const AudioClip> Reload();
    static std::shared_ptr<const AudioClip> Aim();
    static std::shared_ptr<const AudioClip> WeaponSwitch();
};
