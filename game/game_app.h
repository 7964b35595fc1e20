#pragma once
// The game's application: start-up, the scene of the moment and shutdown.
#include "engine/application.h"

class CGameApp : public ruaApplication {
public:
    CGameApp() = default;
    bool Init() override;
    void Shutdown() override;
    void Update() override;
    void Render() override;
};
