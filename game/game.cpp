#include "game/game.h"


namespace {
CGame* g_game = nullptr;
constexpr const char* kTitle = "Hamletta - The Undervale";
}  // namespace

// The base constructor seeds the random numbers and starts the game clock.
CGame::CGame() = default;

CGame::~CGame() {
    if (g_game == this)
        g_game = nullptr;
}

CGame* CGame::GetInstance() {
    if (!g_game)
        g_game = new CGame();
    return g_game;
}

void CGame::Create() { GetInstance(); }

void CGame::Destroy() {
    delete g_game;
    g_game = nullptr;
}

const char* CGame::GetWindowTitle() { return kTitle; }
const char* CGame::GetSaveName() { return kTitle; }

bool CGame::Load(int) { return false; }
bool CGame::Save(int) { return false; }
