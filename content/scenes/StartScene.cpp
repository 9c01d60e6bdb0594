#include "content/scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "game/main/SceneLoader.h"

void StartScene::Build()
{
    GameObject::Create("Scene Loader").AddComponent<SceneLoader>();
}
