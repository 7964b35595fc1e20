#pragma once
// The engine's application: owns the main loop. A game derives one class
// from it and fills in the four pure operations.
#include "engine/input.h"

class ruaApplication : public ruaInputListener {
public:
    // Creates the display from the game object (none without a game object).
    ruaApplication();
    // Tears down the display, the input manager and the log, in that order.
    ~ruaApplication() override;
    ruaApplication(const ruaApplication&) = delete;
    ruaApplication& operator=(const ruaApplication&) = delete;

    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    // One Update, one Render and one Present per frame until the display quits.
    virtual void Run();
    virtual void Update() = 0;
    virtual void Render() = 0;
};
