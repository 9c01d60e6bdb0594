/*
 * Adds OpenLink to the clicks of the Button on its own object; without one, nothing is hooked.
 */
#include "game/ui/ExternalLinkButton.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

void ExternalLinkButton::Awake()
{
    if (Button* button = GetComponent<Button>())
        button->onClick.AddListener(this, &ExternalLinkButton::OpenLink);
}

void ExternalLinkButton::OpenLink()
{
    Application::OpenURL(_link);
}
