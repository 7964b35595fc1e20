#include "screens/intro_scene.h"

namespace {
CIntroScene* g_instance = nullptr;
}  // namespace

CIntroScene* CIntroScene::GetInstance() {
    if (!g_instance) g_instance = new CIntroScene();
    return g_instance;
}

void CIntroScene::Destroy() {
    CIntroScene* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}
