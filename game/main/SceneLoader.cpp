#include "game/main/SceneLoader.h"

#include "engine/core/SceneManager.h"

namespace {
constexpr int kWorldSceneIndex = 1;
}

void SceneLoader::Start()
{
    StartCoroutine(LoadWorld());
}

Routine SceneLoader::LoadWorld()
{
    co_await WaitForNextFrame{};
    SceneManager::LoadScene(kWorldSceneIndex);
}
