#include "app/run.h"

#include "app/game_app.h"
#include "app/install_game.h"
#include "engine/input.h"
#include "game/game.h"
#include "platform/os/single_instance.h"

int RunGame() {
    // Held for the whole life of the process.
    static plat::SingleInstance instance("Hamletta3-089FA840-B10D-11D3-BC36-006067709674");
    if (!instance.Acquire()) {
        instance.SendRaise();
        return 0;
    }
    plat::SetRunningInstance(&instance);

    CGame::Create();
    InstallGame();
    CGameApp* app = new CGameApp();
    if (app->Init()) {
        app->Run();
        app->Shutdown();
    }
    delete app;
    CGame::Destroy();
    ruaInputManager::Destroy();
    return 0;
}
