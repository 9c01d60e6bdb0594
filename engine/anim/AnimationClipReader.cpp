/*
 * Turns JSON from a file or a string into a read-only AnimationClip. Read and Parse differ in
 * where the text and the clip's name come from; both hand over to Build, which checks each part
 * and fills the clip. Bones, hips, curves and events share ReadKeys, which checks the times and
 * passes each value to a callback. The key order that sampling relies on is enforced here, so a
 * clip put together in code has to keep it by itself.
 */
#include "engine/anim/AnimationClipReader.h"

#include "engine/storage/JsonFile.h"

namespace {
using Place = JsonFile::Place;

// Every key list is [[time, value], ...] with times from 0 to 1 in ascending order.
template <typename ReadValue>
void ReadKeys(const Place& keys, ReadValue&& readValue)
{
    keys.ExpectArray();
    float previous = 0.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Place key = keys[i];
        key.ExpectSize(2, "a key is a time and a value");
        const float time = key[0].Number();
        if (time < 0.0f || time > 1.0f)
            key[0].Fail("a key time lies between 0 and 1");
        // Equal times pass: 0, 0.5, 0.5, 1 is valid and makes a jump at 0.5, while 0.5, 0.4 is
        // refused.
        if (i > 0 && time < previous)
            key[0].Fail("key times must not go back");
        previous = time;
        readValue(time, key[1]);
    }
}

void ReadBones(const Place& bones, AnimationClip& clip)
{
    bones.ExpectObject();
    for (const std::string& name : bones.Keys()) {
        const Place track = bones[name];
        const std::optional<HumanBodyBones> bone = HumanBoneFromName(name);
        // Fail must not return, as `bone` is dereferenced right after.
        if (!bone)
            track.Fail("not a humanoid bone");
        AnimationClip::BoneTrack read{.bone = *bone};
        // The file holds Euler angles; converting them once here lets sampling interpolate
        // quaternions directly.
        ReadKeys(track, [&](float time, const Place& value) {
            read.keys.push_back({time, Quaternion::Euler(value.Vector())});
        });
        // Moved only now, since the callback fills `read` by reference. An empty key list still
        // adds a track, which Sample skips.
        clip.tracks.push_back(std::move(read));
    }
}

void ReadCurves(const Place& curves, AnimationClip& clip)
{
    curves.ExpectObject();
    for (const std::string& name : curves.Keys()) {
        AnimationCurve curve{.parameter = name};
        ReadKeys(curves[name], [&](float time, const Place& value) {
            curve.keys.push_back({time, value.Number()});
        });
        clip.curves.push_back(std::move(curve));
    }
}

void ReadEvents(const Place& events, AnimationClip& clip)
{
    ReadKeys(events, [&](float time, const Place& value) { clip.events.push_back({time, value.String()}); });
}
std::shared_ptr<const AnimationClip> Build(const JsonFile& file, const std::string& name)
{
    const Place root = file.root();
    root.ExpectObject();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = root["length"].Number();
    // Written as a negation so that NaN is refused along with 0 and negative lengths.
    if (!(clip->length > 0.0f))
        root["length"].Fail("a clip lasts longer than 0 seconds");
    clip->loop = root.Bool("loop", false);
    // The parts from here on are optional; a missing one leaves its list in the clip empty.
    if (root.Has("bones"))
        ReadBones(root["bones"], *clip);
    if (root.Has("hips"))
        ReadKeys(root["hips"], [&](float time, const Place& value) {
            clip->hipsPosition.push_back({time, value.Vector()});
        });
    if (root.Has("curves"))
        ReadCurves(root["curves"], *clip);
    if (root.Has("events"))
        ReadEvents(root["events"], *clip);
    return clip;
}
} // namespace

std::shared_ptr<const AnimationClip> AnimationClipReader::Read(const std::filesystem::path& file,
                                                               const std::string& shownName)
{
    // The clip is named after the file without folder and extension, so "clips/walk.json" gives
    // "walk".
    return Build(JsonFile::Read(file, shownName), file.stem().string());
}

std::shared_ptr<const AnimationClip>
AnimationClipReader::Parse(std::string_view text, const std::string& name, const std::string& shownName)
{
    return Build(JsonFile::Parse(text, shownName), name);
}
