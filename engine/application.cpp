/*
 * Creates the display from the game object's settings, runs the frame loop on it and tears down
 * the engine's shared objects; Run returns at once when there is no display.
 */
#include "engine/application.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"

ruaApplication::ruaApplication() {
    ruaGame* game = ruaGame::Get();
    if (!game)
        return;
    ruaDisplay* display = ruaDisplay::Create(game->GetWidth(), game->GetHeight(), game->GetWindowTitle(),
                                             game->IsWindowed(), game->GetDepth());
    if (display)
        display->SetFrameRate(game->GetFrameRate());
}

ruaApplication::~ruaApplication() {
    ruaDisplay::Destroy();
    ruaInputManager::Destroy();
    ruaLog::Destroy();
}

void ruaApplication::Run() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display)
        return;
    // The quit test comes last, so one frame runs even if quitting was already requested.
    do {
        Update();
        Render();
        display->Present();
    } while (!display->IsQuitting());
}
