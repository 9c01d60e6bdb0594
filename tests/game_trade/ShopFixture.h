#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

// A canvas with UIManager and the toast line, and the analytics events a shop sends.
class ShopFixture : public GameFixture
{
protected:
    ShopFixture()
    {
        GameObject& canvas = GameObject::Create("Canvas");
        manager = &canvas.AddComponent<UIManager>();
        GameObject& toastObject = GameObject::Create("Toast", &canvas.transform());
        toast = &toastObject.AddComponent<Text>();
        WarningText& line = toastObject.AddComponent<WarningText>();
        line._text = *toast;
        manager->WarningText = line;
    }

    Transform& Canvas() const { return manager->transform(); }

    // The parameters of each event of that name, in the order sent.
    std::vector<std::string> Sent(const std::string& name) const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->events())
            if (event.name == name)
                sent.push_back(event.parameters);
        return sent;
    }

    UIManager* manager = nullptr;
    Text* toast = nullptr;
};
