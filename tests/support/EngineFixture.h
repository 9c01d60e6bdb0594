#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh engine per test, with the log captured; frames advance by a fixed virtual 1/60 s.
class EngineFixture : public testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Step(int frames = 1, float seconds = kFrame)
    {
        for (int i = 0; i < frames; ++i)
            engine->Step(seconds);
    }

    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};
