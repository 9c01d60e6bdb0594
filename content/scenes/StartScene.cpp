/*
 * Creates one object whose SceneLoader is given the index to play.
 */
#include "content/scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "game/main/SceneLoader.h"

void StartScene::Build(int playSceneIndex)
{
    GameObject::Create("Scene Loader").AddComponent<SceneLoader>().sceneBuildIndex = playSceneIndex;
}
