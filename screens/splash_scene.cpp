#include "screens/splash_scene.h"

#include "game/game.h"
#include "game/scene_ids.h"
#include "game/music_player.h"

void CSplashScene::Tick() {
    if (started_) return;
    started_ = true;
    CGame* game = CGame::GetInstance();
    game->RefreshSlots();

    // The menu song plays when there is no player yet or when every game
    // song is switched off.
    bool menuOnly = game->GetSettings().currentSlot == 0;
    if (!menuOnly) {
        menuOnly = true;
        for (int song = 1; song <= 4; ++song)
            if (game->IsSongEnabled(song)) menuOnly = false;
    }
    CMusicPlayer* music = CMusicPlayer::GetInstance();
    music->SetVolume(game->GetMusicVolume());
    music->LoadSongs();
    music->PlayNext(menuOnly);

    SetActive(false);
    game->SetSceneState(eScene_Loading);
}
