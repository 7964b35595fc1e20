#include "engine/input.h"

namespace {
ruaInputManager* g_inputManager = nullptr;
}

ruaInputListener::~ruaInputListener() {
    if (ruaInputManager* manager = ruaInputManager::Peek())
        manager->RemoveListener(this);
}

bool ruaInputListener::OnMouse(int, int, int) { return false; }
bool ruaInputListener::OnKey(int, int, int) { return false; }
bool ruaInputListener::OnEvent(int, int) { return false; }

ruaInputManager* ruaInputManager::Get() {
    if (!g_inputManager)
        g_inputManager = new ruaInputManager();
    return g_inputManager;
}

ruaInputManager* ruaInputManager::Peek() { return g_inputManager; }

void ruaInputManager::Destroy() {
    delete g_inputManager;
    g_inputManager = nullptr;
}

void ruaInputManager::RemoveListener(ruaInputListener*) {}
