#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <utility>

class Collider;
class LocationBotPoints;

// An island: its trigger volume, title and the points the boat shop and the labels use.
class Location : public Behaviour
{
public:
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

    // A fresh overlap test of the island's volume against "Player"-tagged colliders; `id` is always
    // set to the island's LocationID.
    bool IsPlayerInsideLocation(int& id) const;

    std::string Title;
    Color TitleColor = Color::white();
    Ref<Transform> TitlePoint;
    int LocationID = 0;
    Ref<::Collider> Collider;
    Ref<Transform> BoatSpawnPoint;
    Ref<LocationBotPoints> BotPoints;
    // The least and the most bot fishermen on the island.
    std::pair<int, int> BotCount{0, 0};

private:
    static bool CountsAsPlayer(const ::Collider& other);
};
