#include "screens/tech_scene.h"

namespace {
CTechScene* g_instance = nullptr;
}  // namespace

CTechScene* CTechScene::GetInstance() {
    if (!g_instance) g_instance = new CTechScene();
    return g_instance;
}

void CTechScene::Destroy() {
    CTechScene* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}
