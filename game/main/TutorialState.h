#pragma once

// The tutorial's steps; the values are stored in the progress record and never change.
enum class TutorialState
{
    TakeRod = 0,
    DropFloater = 1,
    CatchFishes = 2,
    HideRod = 3,
    SellFishes = 4,
    MoveToBoatSeller = 5,
    BuyBoat = 6,
    SpawnBoat = 7,
    Complete = 8,
};
