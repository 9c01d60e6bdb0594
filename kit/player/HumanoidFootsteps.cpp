/*
 * Measures the gap between the feet each frame and plays one clip when it closes after having
 * opened, so steps follow the animation, not a timer. Opening past the threshold arms a flag;
 * closing below it spends the flag and asks FloorClip, which turns the core's latest ray hit into
 * a clip and a floor name. Nothing is measured while the humanoid is off the ground, climbing or
 * swimming.
 */
#include "kit/player/HumanoidFootsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "kit/player/HumanoidCore.h"

#include <stdexcept>
#include <string>

namespace Gaitwerk::Player {

using Core::FloorType;

const std::shared_ptr<const AudioClip>& HumanoidFootsteps::AudioClips::For(FloorType::Types type) const
{
    switch (type) {
    case FloorType::Types::Default:
        return defaultAudioClip;
    case FloorType::Types::Dirt:
        return dirtAudioClip;
    case FloorType::Types::Grass:
        return grassAudioClip;
    case FloorType::Types::Wood:
        return woodAudioClip;
    case FloorType::Types::Stone:
        return stoneAudioClip;
    case FloorType::Types::Metal:
        return metalAudioClip;
    case FloorType::Types::Snow:
        return snowAudioClip;
    case FloorType::Types::Water:
        return waterAudioClip;
    }
    throw std::out_of_range("FloorType.Types has no member " + std::to_string(static_cast<int>(type)));
}

void HumanoidFootsteps::Start()
{
    humanoidCore = GetComponent<HumanoidCore>();
}

void HumanoidFootsteps::Update()
{
    FootStepAudio();
}

void HumanoidFootsteps::FootStepAudio()
{
    if (!humanoidCore || !leftFoot || !rightFoot)
        return;
    const HumanoidCore& core = *humanoidCore;
    // Returning here leaves leftCanStep as it was, so a step armed before a jump sounds on the
    // first grounded frame with the feet together.
    if (!core.grounded || core.isClimbing || core.isSwimming)
        return;
    distance = Vector3::Distance(leftFoot->position(), rightFoot->position());
    if (distance > factor)
        leftCanStep = true;
    // With the factor at 0.65, a gap of 0.70 arms, 0.65 does nothing, 0.60 plays once, and 0.55
    // stays silent until the gap exceeds 0.65 again.
    if (!(distance < factor) || !leftCanStep)
        return;
    leftCanStep = false;
    // FloorClip also rewrites groundType, so it has to run before the log line that prints it.
    const std::shared_ptr<const AudioClip>& clip = FloorClip();
    Debug::Log("Played Footstep " + groundType);
    if (core.audioSource)
        core.audioSource->PlayOneShot(clip);
}

const std::shared_ptr<const AudioClip>& HumanoidFootsteps::FloorClip()
{
    groundType = "Default";
    const HumanoidCore& core = *humanoidCore;
    if (!core.hasDetectableHit || core.detectableHit.transform == nullptr)
        return audioClips.defaultAudioClip;
    const GameObject& floor = core.detectableHit.transform->gameObject();
    Debug::Log(Format("Hit: {0}", floor.layer()));
    if (floor.layer() != LayerMask::NameToLayer("Water") && floor.layer() != LayerMask::NameToLayer("Ground"))
        return audioClips.defaultAudioClip;
    // A floor left without a kind steps as the default one.
    const FloorType* kind = floor.GetComponent<FloorType>();
    if (kind == nullptr)
        return audioClips.defaultAudioClip;
    const std::string_view name = FloorType::NameOf(kind->type);
    Debug::Log("Floor Type Confirmed: " + std::string(name));
    // Looked up before groundType is assigned: if For throws, the name stays "Default".
    const std::shared_ptr<const AudioClip>& clip = audioClips.For(kind->type);
    groundType = name;
    return clip;
}

} // namespace Gaitwerk::Player
