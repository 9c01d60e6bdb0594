#pragma once

// Build index 0: only the loader that brings up the world.
class StartScene
{
public:
    static void Build();
};
