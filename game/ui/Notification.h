#pragma once

#include <string>

// Messages for the player, on the toast line.
class Notification
{
public:
    static void Show(const std::string& text);
};
