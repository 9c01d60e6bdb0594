/*
 * Keeps the labels of the current pass in one shared list, in call order.
 */
#include "engine/ui/GUI.h"

namespace {
std::vector<GUILabel>& Labels()
{
    static std::vector<GUILabel> labels;
    return labels;
}
} // namespace

void GUI::Label(const Rect& position, std::string text, const GUIStyle& style)
{
    Labels().push_back({position, std::move(text), style});
}

// Refers to the live list, which BeginPass empties.
const std::vector<GUILabel>& GUI::labels()
{
    return Labels();
}

void GUI::BeginPass()
{
    Labels().clear();
}
