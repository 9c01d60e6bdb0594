#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class Camera;
class GameObject;
class RenderTexture;
class Texture2D;

namespace Varnel {

// Renders the templates of `_objects` one at a time through the camera on its own object into that
// camera's target texture, and writes each picture to the data folder's
// "Make Textures/Finish Textures/<template name>.png". The tool moves the camera's object itself.
// There is no edit mode here, so a start is always in play; and no scene view, so the wire box
// around the last framed bounds is not drawn.
class MakeTextures : public Behaviour
{
public:
    struct TextureSize
    {
        int width = 512;
        int height = 512;
    };

    // Starts a run from the first template, stopping one in progress.
    void StartRendering();
    // Saves the current clone's picture again, under the clone's own name.
    void RenderActiveObject();

    void Awake() override;

    GameObject* activeObject() const { return _activeObject.get(); }
    const Bounds& activeObjectBounds() const { return _activeObjectBounds; }
    // The folder the pictures go to, ending in '/'.
    static std::string FinishFolder();
    // A name that stays inside the folder as a file name: not empty, not "." or "..", and with no
    // '/', '\\', ".." or control characters.
    static bool IsSafeFileName(const std::string& name);

    TextureSize _textureSize;
    bool _centeringByBounds = false;
    std::vector<Template> _objects;

private:
    Routine Rendering();
    std::unique_ptr<Texture2D> ToTexture2D();
    void SaveTexturePNG(const Texture2D& texture, const std::string& name);
    void CenteringByBounds();
    Bounds RendererBounds() const;

    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _renderTexture;
    Ref<GameObject> _activeObject;
    RoutineHandle _activeCoroutine;
    Bounds _activeObjectBounds;
    Vector3 _cameraBasePosition;
};

} // namespace Varnel
