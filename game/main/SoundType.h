/*
 * Names the sounds SoundManager can play: two backgrounds as music, three effects as one-shots.
 */
#pragma once

enum class SoundType
{
    MainBackground = 0,
    FashonBackground = 1,
    ButtonClick = 2,
    StarsClick = 3,
    WearingCloth = 4,
};
