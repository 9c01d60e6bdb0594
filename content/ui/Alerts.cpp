/*
 * Each call makes a new object carrying the alert component.
 */
#include "content/ui/Alerts.h"

#include "engine/core/GameObject.h"
#include "kit/AlertMessage.h"

Gaitwerk::AlertMessage& Alerts::Build()
{
    return GameObject::Create("Alerts").AddComponent<Gaitwerk::AlertMessage>();
}
