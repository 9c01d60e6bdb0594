#pragma once

#include "engine/core/Behaviour.h"
#include "game/main/SaveData.h"

// Holds the progress record for the run and writes it to the preferences store when the
// application pauses or quits, when its persistent object is destroyed, and soon after each change
// that the player earns, at most once a second.
class SaveManager : public Behaviour
{
public:
    static constexpr const char* kSaveKey = "saveData";

    static SaveData& Data();
    static void SaveGameData();
    // When the preferences file could not be used, tells the player once on the toast line (and the
    // log) whether progress now goes to a new file or cannot be saved at the moment.
    static void TellPlayerOfUnusableStore();

    // The player earned something (a catch, a sale, a purchase, a tutorial step): the record is written
    // at the next frame, or a second after the last write, together with whatever else changed by
    // then, so that a crash loses at most that second. The value façades call it for every change;
    // code that writes Data() directly calls it after its change.
    static void SaveSoon();

    // Start-up hook: loads the record and creates the persistent "Save Manager" object.
    static void Initialize();
    // Forgets the record of an earlier run (tests).
    static void Reset();

    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void LoadGameData();
    // The record under the preferences key into `record`; what cannot be read is kept aside.
    static void ReadStoredRecord(SaveData& record);
};
