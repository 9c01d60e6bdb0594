#include "game/main/GameValues.h"

#include "game/main/SaveManager.h"

#include <cstdint>

namespace {
// 32-bit arithmetic that wraps instead of overflowing into undefined behaviour.
int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
} // namespace

void GameValues::AddMoney(int value)
{
    SaveData& data = SaveManager::Data();
    data.money = WrappingAdd(data.money, value);
    SaveManager::SaveSoon();
    OnMoneyChanged.Invoke();
}

void GameValues::SubstractMoney(int value)
{
    SaveData& data = SaveManager::Data();
    data.money = WrappingSubtract(data.money, value);
    SaveManager::SaveSoon();
    OnMoneyChanged.Invoke();
}

void GameValues::AddStars(int value)
{
    SaveData& data = SaveManager::Data();
    data.stars = WrappingAdd(data.stars, value);
    SaveManager::SaveSoon();
    OnStarsChanged.Invoke();
}

void GameValues::SubstractStars(int value)
{
    SaveData& data = SaveManager::Data();
    data.stars = WrappingSubtract(data.stars, value);
    SaveManager::SaveSoon();
    OnStarsChanged.Invoke();
}
