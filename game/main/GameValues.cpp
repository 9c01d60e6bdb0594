/*
 * Each method changes the balance in the shared record, asks for a write and then raises the event
 * for that balance, so a listener that reads the record already finds the new total. Subtraction
 * does not stop at zero: taking 5 from 3 leaves -2.
 */
#include "game/main/GameValues.h"

#include "engine/math/Mathf.h"
#include "game/main/SaveManager.h"

using Mathf::WrappingAdd;
using Mathf::WrappingSubtract;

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
