#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Collider;

// A rod stand in the world: walking into its trigger offers its rod on the interact button.
class RodPurchaseItem : public Behaviour
{
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The interact button's action.
    void TryBuy();

    // The rod sold here.
    std::string _id;
    // Where the interact button floats.
    Ref<Transform> _worldPoint;

private:
    static bool IsPlayer(const Collider& other);

    // From the rod table when the stand starts; a stand whose rod is not in the table sells nothing.
    bool _isForSale = false;
    std::string _name;
    int _price = 0;
};
