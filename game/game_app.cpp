#include "game/game_app.h"

#include "game/game.h"

bool CGameApp::Init() { return true; }

void CGameApp::Shutdown() { CGame::Destroy(); }

void CGameApp::Update() {}

void CGameApp::Render() {}
