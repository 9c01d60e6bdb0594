#pragma once

// Build index 0: only the loader that brings up the scene to play.
class StartScene
{
public:
    static void Build(int playSceneIndex);
};
