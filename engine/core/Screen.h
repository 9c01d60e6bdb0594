#pragma once

// The size of the game's drawing surface in pixels (the window, or the virtual screen of a headless
// run), kept per engine: 1280 x 720 and 96 dots per inch until set. The window layer sets it when
// the surface changes. Without an engine the defaults are read and settings are ignored.
class Screen
{
public:
    static int width();
    static int height();
    // Sides below 1 pixel are refused with a warning, so aspect ratios and scale factors stay finite.
    static void SetResolution(int width, int height);

    static float dpi();
    // A value that is not a positive finite number is ignored.
    static void SetDpi(float dotsPerInch);
};
