#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Animator;
struct AnimatorController;
struct Avatar;
class GameObject;
class Material;
class MeshRenderer;

// The humanoid figure from its model file (content/data/humanoid/model.json): a bone object per
// humanoid bone below the model object, each carrying its own boxes and capsules, and one material
// per look (skin, shirt, trousers, shoes, face, hair) that all parts of that look share, so that
// recolouring a look recolours the whole of it.
//
// A model file that cannot be read is reported once, naming the file and the place, and the body
// is a plain capsule without bones; the game goes on.
class HumanoidModel
{
public:
    struct Look
    {
        std::string name;
        // "body", "cloth", "face" or "hair".
        std::string kind;
        std::shared_ptr<Material> material;
        std::vector<Ref<MeshRenderer>> renderers;
    };

    // None when the model file could not be read.
    std::shared_ptr<const Avatar> avatar;
    std::vector<Look> looks;

    static HumanoidModel Build(GameObject& model, const std::filesystem::path& dataDir);

    // An animator on the model playing a controller of content/data/humanoid ("controller.json" for
    // the humanoid, "driver.json" for a boat's driver) on this figure. A controller that cannot be
    // read is reported once and the figure keeps its bind pose.
    Animator& AddAnimator(GameObject& model, const std::string& controllerFile) const;
    static std::shared_ptr<const AnimatorController> LoadController(const std::string& controllerFile);

    // The look of that name; none when the model has no such look.
    const Look* FindLook(const std::string& name) const;
};
