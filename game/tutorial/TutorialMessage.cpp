/*
 * Shows the message object with a new text, or hides the whole object.
 */
#include "game/tutorial/TutorialMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TutorialMessage::Show(const std::string& text)
{
    gameObject().SetActive(true);
    if (_text)
        _text->text = text;
}

void TutorialMessage::Hide()
{
    gameObject().SetActive(false);
}
