#include "screens/puzzles_scene.h"

namespace {
CPuzzlesScene* g_instance = nullptr;
}  // namespace

CPuzzlesScene* CPuzzlesScene::GetInstance() {
    if (!g_instance) g_instance = new CPuzzlesScene();
    return g_instance;
}

void CPuzzlesScene::Destroy() {
    CPuzzlesScene* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}
