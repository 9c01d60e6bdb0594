#pragma once

#include <string>

// What the service is activated with. The key is a secret of the build: never log or store it.
struct AnalyticsConfig
{
    std::string apiKey;
    // Declares this activation the update of an existing installation rather than a new one.
    bool isUpdate = false;
};
