#pragma once
// The scene states (`SceneId`): the number the game object holds for the
// current screen. Screens switch by storing another one; any other number
// shows nothing.
#include <cstdint>

enum SceneId : int32_t {
    eScene_Game = 0,
    eScene_Title = 1,
    eScene_Splash = 2,
    eScene_Overview = 3,
    eScene_Tech = 4,
    eScene_Detail = 5,
    eScene_Intro = 14,
    eScene_Puzzles = 15,
    eScene_Collections = 16,
    eScene_Loading = 20,
    eScene_Help = 21,
};
