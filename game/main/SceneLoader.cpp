/*
 * The load runs in a coroutine, so Start returns first and the start-up scene gets its frame.
 */
#include "game/main/SceneLoader.h"

#include "engine/core/SceneManager.h"

void SceneLoader::Start()
{
    StartCoroutine(LoadWorld());
}

Routine SceneLoader::LoadWorld()
{
    co_await WaitForNextFrame{};
    SceneManager::LoadScene(sceneBuildIndex);
}
