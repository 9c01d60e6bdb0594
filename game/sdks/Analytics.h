#pragma once

#include <optional>
#include <string>

// The game's analytics events. Every event carries "days since reg" last and is echoed to the log.
class Analytics
{
public:
    using Text = std::optional<std::string>;

    static void IslandCome(const Text& locationName, const Text& boatId);
    static void IslandLeft(const Text& locationName, const Text& boatId);
    static void FishingSuccess(const Text& fishId, const Text& rodId);
    static void FishingFail(const Text& rodId);
    static void SellFish(int money);
    static void BuyRod(const Text& rodId);
    static void BuyBoat(const Text& boatId);
    static void StartLevel(int level);
    static void FinishLevel(int level, int timeSpent);

    // True unless the machine reports that the internet cannot be reached. Nothing reads it.
    static bool HasInternetConnection();

private:
    static std::string DaysSinceReg();
};
