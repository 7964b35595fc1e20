#include "screens/collections_scene.h"

namespace {
CCollectionsScene* g_instance = nullptr;
}  // namespace

CCollectionsScene* CCollectionsScene::GetInstance() {
    if (!g_instance) g_instance = new CCollectionsScene();
    return g_instance;
}

void CCollectionsScene::Destroy() {
    CCollectionsScene* gone = g_instance;
    g_instance = nullptr;
    delete gone;
}
