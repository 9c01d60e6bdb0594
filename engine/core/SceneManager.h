#pragma once

#include <string>

struct Scene
{
    int buildIndex = -1;
    std::string name;
};

class SceneManager
{
public:
    // Takes effect at the next frame boundary; every object that is not kept across loads goes.
    static void LoadScene(int buildIndex);
    static Scene GetActiveScene();
};
