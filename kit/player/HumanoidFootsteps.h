#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kit/core/FloorType.h"

#include <memory>
#include <string>

class AudioClip;

namespace Gaitwerk::Player {

class HumanoidCore;

// Plays a footstep on the core's audio source each time a walking humanoid's feet pass each other,
// the clip chosen by the floor under it. It sits beside the core on the humanoid's root.
class HumanoidFootsteps : public Behaviour
{
public:
    static constexpr const char* Version = "1.0.0";

    // One clip per kind of floor.
    class AudioClips
    {
    public:
        std::shared_ptr<const AudioClip> defaultAudioClip;
        std::shared_ptr<const AudioClip> dirtAudioClip;
        std::shared_ptr<const AudioClip> woodAudioClip;
        std::shared_ptr<const AudioClip> grassAudioClip;
        std::shared_ptr<const AudioClip> stoneAudioClip;
        std::shared_ptr<const AudioClip> metalAudioClip;
        std::shared_ptr<const AudioClip> snowAudioClip;
        std::shared_ptr<const AudioClip> waterAudioClip;

        // A value outside the kinds throws std::out_of_range.
        const std::shared_ptr<const AudioClip>& For(Core::FloorType::Types type) const;
    };

    void Start() override;
    void Update() override;

    Ref<HumanoidCore> humanoidCore;
    AudioClips audioClips;
    Ref<Transform> leftFoot;
    Ref<Transform> rightFoot;
    // The kind of floor of the last step.
    std::string groundType = "Default";
    // The feet's distance in the last frame, and the distance that parts apart from together.
    float distance = 0.0f;
    float factor = 0.65f;
    // Nothing reads it.
    float hitDistance = 100000.0f;

private:
    void FootStepAudio();
    // The clip for the floor under the humanoid, naming it in `groundType`.
    const std::shared_ptr<const AudioClip>& FloorClip();

    // Armed while the feet have been apart since the last step.
    bool leftCanStep = false;
};

} // namespace Gaitwerk::Player
