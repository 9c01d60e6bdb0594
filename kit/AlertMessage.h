#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/GUIStyle.h"

#include <string>
#include <vector>

namespace Gaitwerk {

// Short text alerts in the middle of the screen, one after another: each stays for alertTime,
// then the screen stays clear for breakTime before the next. Drawn as an immediate-mode label.
class AlertMessage : public Behaviour
{
public:
    void AddAlert(std::string message);

    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

    float alertTime = 3.0f;
    float breakTime = 1.0f;

private:
    Routine ProcessMessageBuffer();

    // Alerts added before the first frame are kept, so scene wiring may queue them at build time.
    std::vector<std::string> messages;
    bool showMessage = false;
    bool processingBuffer = false;
    GUIStyle fontStyle{.fontSize = 22, .alignment = TextAnchor::UpperCenter};
};

} // namespace Gaitwerk
