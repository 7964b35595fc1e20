#include "screens/game_scene.h"

namespace {
CGameScene* g_instance = nullptr;
}  // namespace

CGameScene* CGameScene::GetInstance() {
    if (!g_instance) g_instance = new CGameScene();
    return g_instance;
}

void CGameScene::Destroy() {
    CGameScene* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}
