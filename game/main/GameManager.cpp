#include "game/main/GameManager.h"

#include "engine/core/Application.h"
#include "game/main/BoatValues.h"
#include "game/main/SaveManager.h"

namespace {
constexpr int kTargetFrameRate = 60;
}

void GameManager::Start()
{
    Application::SetTargetFrameRate(kTargetFrameRate);
    BoatValues::SpawnedBoat = std::nullopt;
    // The world is the first scene with the toast line.
    SaveManager::TellPlayerOfUnusableStore();
}
