#include "content/GameContent.h"

#include "content/scenes/StartScene.h"
#include "content/scenes/WorldScene.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/input/InputSystem.h"
#include "game/main/SaveManager.h"
#include "game/sdks/AnalyticsActivator.h"

void GameContent::Install(Engine& engine)
{
    InstallLayers();
    // On a desktop the camera turns while the right button is held, so the pointer is free for the
    // toolbar and the fishing tap; touch screens turn it with the look pad.
    InputSystem::Get().SetLookButton(KeyCode::Mouse1);
    // Independent of each other; run in this order before the first scene.
    engine.AddStartupHook("SaveManager.Initialize", &SaveManager::Initialize);
    engine.AddStartupHook("AnalyticsActivator.Activate", &AnalyticsActivator::Activate);
    engine.RegisterScene(0, "Start", &StartScene::Build);
    engine.RegisterScene(1, "World", &WorldScene::Build);
}

void GameContent::InstallLayers()
{
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Humanoid");
    LayerMask::SetLayerName(10, "Boat");
}
