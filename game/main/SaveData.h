/*
 * Describes the progress record as plain data whose Visit hands each member, with its stored name,
 * to the visitor it is given. Members are passed by non-const reference, so a visitor may read
 * them or fill them.
 */
#pragma once

#include "game/main/TutorialState.h"

#include <string>
#include <utility>
#include <vector>

// The player's whole progress. The member initialisers are the values of a new record; the
// fields are stored in the order of Visit.
class SaveData
{
public:
    class FishData
    {
    public:
        FishData() = default;
        FishData(std::string id, float weight) : Id(std::move(id)), Weight(weight) {}

        std::string Id;
        float Weight = 0.0f;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            // These names are the keys in the stored text; a renamed one no longer matches records
            // written before.
            fields.Field("Id", Id);
            fields.Field("Weight", Weight);
        }
    };

    int money = 0;
    int stars = 0;
    int level = 0;
    // The starting rod stands both here and in rods, so the equipped rod of a new record also
    // counts as bought.
    std::string currentRod = "rod_1";
    std::vector<std::string> rods{"rod_1"};
    std::vector<FishData> fishes;
    std::vector<FishData> catchedFishes;
    std::vector<std::string> boats;
    ::TutorialState TutorialState = ::TutorialState::TakeRod;
    bool isTutorialCompleted = false;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        // A new member needs its own line here, or the visitor never sees it and it is not stored.
        fields.Field("money", money);
        fields.Field("stars", stars);
        fields.Field("level", level);
        fields.Field("currentRod", currentRod);
        fields.Field("rods", rods);
        fields.Field("fishes", fishes);
        fields.Field("catchedFishes", catchedFishes);
        fields.Field("boats", boats);
        fields.Field("TutorialState", TutorialState);
        fields.Field("isTutorialCompleted", isTutorialCompleted);
    }
};
