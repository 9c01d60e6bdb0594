/*
 * Turns game events into flat JSON objects and hands them to the analytics service. The event
 * methods pair their arguments with parameter names and pass them to Report, together with a day
 * count worked out afresh for each event. The count rests on the first-launch time that
 * AnalyticsActivator stores, so it is 0 until that has been written.
 */
#include "game/sdks/Analytics.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/sdks/AnalyticsActivator.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace {
// FlushNow adds a Flush call right after the report; Buffered makes none.
enum class Delivery
{
    Buffered,
    FlushNow,
};

// Takes the parameters by value, so the day count is appended to its own list. SellFish(50)
// arrives as one entry, rich_money with the text 50, and leaves with two.
void Report(const std::string& eventName, JsonUtility::FlatEntries parameters,
            const std::string& daysSinceReg, Delivery delivery = Delivery::Buffered)
{
    parameters.emplace_back("days since reg", daysSinceReg);
    const std::string json = JsonUtility::ToFlatObject(parameters);
    AnalyticsService::ReportEvent(eventName, json);
    if (delivery == Delivery::FlushNow)
        AnalyticsService::Flush();
    Debug::Log("--" + eventName + ": " + json);
}
} // namespace

std::string Analytics::DaysSinceReg()
{
    const auto firstOpen =
        DateTime::ParseGeneralText(PlayerPrefs::GetString(AnalyticsActivator::kFirstOpenKey, ""));
    // A missing or unreadable first-launch time counts as today rather than breaking every event.
    if (!firstOpen)
        return "0";
    // Both on the local calendar: the days the wall clock shows, not the time that passed.
    const std::chrono::duration<double, std::ratio<86400>> days =
        DateTime::ToLocal(DateTime::Now()) - *firstOpen;
    // Cuts toward zero: 1.9 days give 1, half a day back gives 0 and 2.5 days back give -2.
    const double whole = std::trunc(days.count());
    // Casting a double beyond the range of int is undefined behaviour, so such a span is reported
    // as 0 before the cast is reached.
    if (whole >= std::numeric_limits<int>::max() || whole <= std::numeric_limits<int>::min())
        return "0";
    return std::to_string(static_cast<int>(whole));
}

bool Analytics::HasInternetConnection()
{
    return Application::isInternetReachable();
}

void Analytics::IslandCome(const Text& locationName, const Text& boatId)
{
    // The optionals go through unopened, so a missing id does not drop its entry from the list
    // given to Report.
    Report("island_come", {{"location", locationName}, {"boat", boatId}}, DaysSinceReg());
}

void Analytics::IslandLeft(const Text& locationName, const Text& boatId)
{
    Report("island_left", {{"location", locationName}, {"boat", boatId}}, DaysSinceReg());
}

void Analytics::FishingSuccess(const Text& fishId, const Text& rodId)
{
    Report("fishing_success", {{"fish", fishId}, {"rod", rodId}}, DaysSinceReg());
}

void Analytics::FishingFail(const Text& rodId)
{
    Report("fishing_fail", {{"rod", rodId}}, DaysSinceReg());
}

void Analytics::SellFish(int money)
{
    Report("fish_sell", {{"rich_money", std::to_string(money)}}, DaysSinceReg());
}

void Analytics::BuyRod(const Text& rodId)
{
    Report("rod_buy", {{"rod", rodId}}, DaysSinceReg());
}

void Analytics::BuyBoat(const Text& boatId)
{
    Report("boat_buy", {{"boat", boatId}}, DaysSinceReg());
}

void Analytics::StartLevel(int level)
{
    // Level start and level completion are the two events that do not wait for a later flush.
    Report("level_start", {{"level", std::to_string(level)}}, DaysSinceReg(), Delivery::FlushNow);
}

void Analytics::FinishLevel(int level, int timeSpent)
{
    Report("level_complete", {{"level", std::to_string(level)}, {"time_spent", std::to_string(timeSpent)}},
           DaysSinceReg(), Delivery::FlushNow);
}
