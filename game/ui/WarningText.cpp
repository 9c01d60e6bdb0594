/*
 * Activates the toast's object, then replaces its text if a label is set.
 */
#include "game/ui/WarningText.h"

#include "engine/ui/Text.h"

void WarningText::Show(const std::string& message)
{
    gameObject().SetActive(true);
    if (_text)
        _text->text = message;
}
