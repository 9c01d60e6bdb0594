/*
 * Reads the completion flag once, so finishing the tutorial later does not hide the finger.
 */
#include "game/tutorial/TutorialPlayButton.h"

#include "engine/core/GameObject.h"
#include "game/main/SaveManager.h"

void TutorialPlayButton::Start()
{
    if (_tutorialFinger)
        _tutorialFinger->SetActive(!SaveManager::Data().isTutorialCompleted);
}
