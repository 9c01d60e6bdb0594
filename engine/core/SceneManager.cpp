/*
 * Passes scene loads and queries on to the current engine, which holds the active scene's index
 * and name.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

void SceneManager::LoadScene(int buildIndex)
{
    Engine::Current().RequestSceneLoad(buildIndex);
}

Scene SceneManager::GetActiveScene()
{
    const Engine& engine = Engine::Current();
    return {engine.activeSceneIndex(), engine.activeSceneName()};
}
