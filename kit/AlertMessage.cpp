#include "kit/AlertMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/GUI.h"

namespace Gaitwerk {

namespace {
constexpr int kLabelHalfSize = 200;
constexpr float kLabelWidth = 400.0f;
constexpr float kLabelHeight = 100.0f;
} // namespace

void AlertMessage::AddAlert(std::string message)
{
    messages.push_back(std::move(message));
}

void AlertMessage::Update()
{
    if (!messages.empty() && !processingBuffer)
        StartCoroutine(ProcessMessageBuffer());
}

void AlertMessage::OnGUI()
{
    if (!showMessage)
        return;
    const Rect position(static_cast<float>(Screen::width() / 2 - kLabelHalfSize),
                        static_cast<float>(Screen::height() / 2 - kLabelHalfSize), kLabelWidth, kLabelHeight);
    GUI::Label(position, messages.front(), fontStyle);
}

void AlertMessage::OnDisable()
{
    // Deactivating the object stops the display routine mid-alert; without this reset the queue
    // would stay blocked with its first alert on screen forever. The cut-short alert stays queued.
    if (gameObject().activeInHierarchy())
        return;
    showMessage = false;
    processingBuffer = false;
}

Routine AlertMessage::ProcessMessageBuffer()
{
    showMessage = true;
    processingBuffer = true;
    co_await WaitForSeconds{alertTime};
    showMessage = false;
    messages.erase(messages.begin());
    co_await WaitForSeconds{breakTime};
    processingBuffer = false;
}

} // namespace Gaitwerk
