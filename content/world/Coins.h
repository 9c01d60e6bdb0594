#pragma once

class LocationManager;

// Coins to pick up on the islands: a ring on Sunny Bay and a short row on each other island.
class Coins
{
public:
    static void Build(const LocationManager& locations);
};
