#pragma once

namespace Gaitwerk {
class AlertMessage;
}

// The screen-centre alert queue of the world scene.
//
//   Alerts        AlertMessage
class Alerts
{
public:
    static Gaitwerk::AlertMessage& Build();
};
