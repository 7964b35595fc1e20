#include "app/run.h"

#include "app/game_app.h"
#include "app/install_game.h"
#include "engine/display.h"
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
    ruaDisplay* display = ruaDisplay::Get();
    bool ok = app->Init();
    if (ok) {
        // Without a window nothing was played and no game was read, so the
        // shutdown may write no player's file over the one on disk.
        if (display && !display->IsQuitting())
            app->Run();
        else
            CGame::GetInstance()->HoldPlayerSaves(true);
        app->Shutdown();
    }
    // The window's error text is the one it shows as it goes.
    if (!display || display->GetErrorText()[0]) ok = false;
    delete app;
    CGame::Destroy();
    ruaInputManager::Destroy();
    return ok ? 0 : 1;
}
