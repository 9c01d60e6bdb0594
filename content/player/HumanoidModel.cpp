/*
 * Builds a figure of primitive shapes under a model object from a JSON description, and gives it
 * an Animator. Building reads the looks first, then the bones with their parts, recording each
 * bone's path in the avatar and each part's renderer in its look. A JsonFileError on the way is
 * logged, the half-built children are destroyed and a single capsule takes their place, so Build
 * still returns a figure. AddAnimator comes afterwards, since it hands over the avatar that Build
 * produced.
 */
#include "content/player/HumanoidModel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/storage/JsonFile.h"
#include "game/configs/ConfigAssets.h"

#include <map>

namespace {
using Place = JsonFile::Place;

const char* const kModelFile = "humanoid/model.json";
const Color kFallbackColor{0.6f, 0.6f, 0.6f, 1.0f};

PrimitiveType ShapeOf(const Place& place)
{
    const std::string shape = place.String();
    if (shape == "Box")
        return PrimitiveType::Cube;
    if (shape == "Capsule")
        return PrimitiveType::Capsule;
    if (shape == "Sphere")
        return PrimitiveType::Sphere;
    // Fail has to leave by throwing, as no value is returned after it; the checks below lean on
    // the same thing.
    place.Fail("the shape is Box, Capsule or Sphere");
}

// A part's size is its full extent; the unit capsule is 2 long.
Vector3 ScaleOf(PrimitiveType shape, const Vector3& size)
{
    // A capsule 1.8 tall gets a Y scale of 0.9, as 0.9 times 2 is 1.8; the other shapes take their
    // size as the scale.
    return shape == PrimitiveType::Capsule ? Vector3{size.x, size.y * 0.5f, size.z} : size;
}

// Holds the state of one build. Read and Fallback both move the result out, so a Building serves
// for one finished figure.
class Building
{
public:
    explicit Building(GameObject& model) : _model(model) {}

    HumanoidModel Read(const JsonFile& file)
    {
        const Place root = file.root();
        root.ExpectObject();
        const Place looks = root["looks"];
        // All looks must be in place before the first bone: parts find theirs by name, and AddPart
        // keeps a pointer into the vector, which a later push_back could leave dangling.
        for (const std::string& name : looks.Keys())
            AddLook(name, looks[name]);
        const Place bones = root["bones"].ExpectArray();
        auto avatar = std::make_shared<Avatar>();
        for (size_t i = 0; i < bones.size(); ++i)
            AddBone(bones[i], *avatar);
        // Set only once every bone has been read, so a failed read leaves no partial avatar in the
        // result.
        _result.avatar = std::move(avatar);
        return std::move(_result);
    }

    HumanoidModel Fallback()
    {
        auto material = std::make_shared<Material>();
        material->name = "skin";
        material->color = kFallbackColor;
        // Drops the looks gathered by a failed read, whose renderers belong to parts that are
        // being destroyed. The avatar stays empty too, as this figure has no bones.
        _result = {};
        _result.looks.push_back({"skin", "body", material, {}});
        // Centred at 0.9 with a height of 1.8, the capsule spans 0 to 1.8, so it stands on the
        // model's origin.
        AddPart(_model.transform(), "Body", PrimitiveType::Capsule, _result.looks.back(), {0, 0.9f, 0},
                {0.5f, 1.8f, 0.5f}, Vector3::zero());
        return std::move(_result);
    }

private:
    void AddLook(const std::string& name, const Place& place)
    {
        place.ExpectObject();
        const std::string kind = place["kind"].String();
        if (kind != "body" && kind != "cloth" && kind != "face" && kind != "hair")
            place["kind"].Fail("the kind is body, cloth, face or hair");
        const Vector3 rgb = place["color"].Vector();
        // One material per look, shared by all the parts that name it, so a change to it shows on
        // each of them.
        auto material = std::make_shared<Material>();
        material->name = name;
        material->color = {rgb.x, rgb.y, rgb.z, 1.0f};
        _result.looks.push_back({name, kind, std::move(material), {}});
    }

    void AddBone(const Place& place, Avatar& avatar)
    {
        place.ExpectObject();
        const std::string name = place["bone"].String();
        const std::optional<HumanBodyBones> bone = HumanBoneFromName(name);
        if (!bone)
            place["bone"].Fail("not a humanoid bone");
        // Checked before the object is created, because a second bone of the same name would
        // overwrite the first one's path.
        if (_paths.count(name) != 0)
            place["bone"].Fail("the bone is given twice");
        std::string path = name;
        Transform* parent = &_model.transform();
        if (place.Has("parent")) {
            const std::string parentName = place["parent"].String();
            const auto found = _paths.find(parentName);
            if (found == _paths.end())
                place["parent"].Fail("the parent must come before its children");
            // Paths start below the model and leave out its own name: a bone "Spine" with the
            // parent "Hips" is stored as "Hips/Spine".
            path = found->second + "/" + name;
            parent = _model.transform().Find(found->second);
        }
        GameObject& object = GameObject::Create(name, parent);
        object.SetLayer(_model.layer());
        // Bones get a position but no turn or scale, so "at" is measured along the model's axes
        // from the parent bone.
        object.transform().SetLocalPosition(place["at"].Vector());
        _paths[name] = path;
        avatar.Map(*bone, path);
        if (!place.Has("parts"))
            return;
        const Place parts = place["parts"].ExpectArray();
        for (size_t i = 0; i < parts.size(); ++i)
            AddPart(object.transform(), parts[i]);
    }

    void AddPart(Transform& bone, const Place& place)
    {
        place.ExpectObject();
        const std::string lookName = place["look"].String();
        HumanoidModel::Look* look = nullptr;
        for (HumanoidModel::Look& candidate : _result.looks)
            if (candidate.name == lookName)
                look = &candidate;
        if (look == nullptr)
            place["look"].Fail("no look has that name");
        const PrimitiveType shape = ShapeOf(place["shape"]);
        const Vector3 turn = place.Has("turn") ? place["turn"].Vector() : Vector3::zero();
        // The look's name is appended to the bone's, so a part is not mistaken for a bone when a
        // path is looked up.
        AddPart(bone, bone.gameObject().name() + " " + lookName, shape, *look, place["at"].Vector(),
                place["size"].Vector(), turn);
    }

    void AddPart(Transform& bone, const std::string& name, PrimitiveType shape, HumanoidModel::Look& look,
                 const Vector3& at, const Vector3& size, const Vector3& turn)
    {
        // Each part is an object of its own below the bone, so its scale and turn don't carry over
        // to the child bones.
        GameObject& part = GameObject::Create(name, &bone);
        part.SetLayer(_model.layer());
        part.transform().SetLocalPosition(at);
        part.transform().SetLocalEulerAngles(turn);
        part.transform().SetLocalScale(ScaleOf(shape, size));
        part.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(shape);
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.materials.push_back(look.material);
        // Lets the holder of a look reach every renderer that wears it.
        look.renderers.push_back(renderer);
    }

    GameObject& _model;
    HumanoidModel _result;
    std::map<std::string, std::string> _paths;
};
} // namespace

HumanoidModel HumanoidModel::Build(GameObject& model, const std::filesystem::path& dataDir)
{
    Building building(model);
    try {
        return building.Read(JsonFile::Read(dataDir / kModelFile, kModelFile));
    } catch (const JsonFileError& error) {
        // From here on everything under the model is removed, including children that were there
        // before, so Build belongs ahead of any other additions to the model. The loop walks a
        // copy of the child list because destroying may change the original.
        Debug::LogError(error.what());
    }
    // Parts built before the error go with the bones they hang on.
    for (Transform* child : std::vector<Transform*>(model.transform().children()))
        Object::Destroy(child->gameObject());
    return building.Fallback();
}

// The pointer leads into this figure's own looks, so it must not outlive the figure or a change to
// that vector; an unknown name gives null.
const HumanoidModel::Look* HumanoidModel::FindLook(const std::string& name) const
{
    for (const Look& look : looks)
        if (look.name == name)
            return &look;
    return nullptr;
}

std::shared_ptr<const AnimatorController> HumanoidModel::LoadController(const std::string& controllerFile)
{
    try {
        return AnimatorControllerReader::Read(ConfigAssets::DataDir(), "humanoid/" + controllerFile,
                                              "humanoid/clips");
    } catch (const JsonFileError& error) {
        // A controller that can't be read is logged and becomes null, which AddAnimator passes on
        // to the Animator.
        Debug::LogError(error.what());
        return nullptr;
    }
}

Animator& HumanoidModel::AddAnimator(GameObject& model, const std::string& controllerFile) const
{
    auto& animator = model.AddComponent<Animator>(LoadController(controllerFile));
    // The avatar's paths are relative to the object given to Build, so the Animator belongs on
    // that same object.
    animator.SetAvatar(avatar);
    return animator;
}
