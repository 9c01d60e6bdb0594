#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

    // The look of that name; none when the model has no such look.
    const Look* FindLook(const std::string& name) const;
};
