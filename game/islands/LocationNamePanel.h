#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class LocationNameWidget;
class Template;

// The island labels over the sea: one per island, shown only while the player is at sea.
class LocationNamePanel : public Behaviour
{
public:
    void Start() override;
    void OnLocationStateChanged();

    // Builds one LocationNameWidget.
    const Template* _widget = nullptr;

private:
    std::vector<Ref<LocationNameWidget>> _widgets;
};
