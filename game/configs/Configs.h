#pragma once

#include "game/configs/BoatConfig.h"
#include "game/configs/FishConfig.h"
#include "game/configs/LocationConfig.h"
#include "game/configs/RareConfig.h"
#include "game/configs/RodConfig.h"
#include "game/main/Singleton.h"

#include <memory>

// The scene's handle on the configuration assets; the game reaches every table through
// Configs::Instance(). The references are set when the scene is built.
class Configs : public Singleton<Configs>
{
public:
    std::shared_ptr<::RodConfig> RodConfig;
    std::shared_ptr<::FishConfig> FishConfig;
    std::shared_ptr<::LocationConfig> LocationConfig;
    std::shared_ptr<::BoatConfig> BoatConfig;
    std::shared_ptr<::RareConfig> RareConfig;
};
