#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A hint finger on a button, shown from the start of the scene while the tutorial is not completed.
class TutorialPlayButton : public Behaviour
{
public:
    void Start() override;

    Ref<GameObject> _tutorialFinger;
};
