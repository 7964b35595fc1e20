#pragma once
// What a scene knows of a control: an id, a visible flag, and the operations
// to place, activate and draw it.
#include "engine/types.h"

class ruaControl {
public:
    explicit ruaControl(int id) : id_(id) {}
    virtual ~ruaControl() = default;
    ruaControl(const ruaControl&) = delete;
    ruaControl& operator=(const ruaControl&) = delete;

    virtual void SetPosition(int x, int y) = 0;
    // In screen coordinates: the control's rectangle plus its owner's origin.
    virtual ruaRect& GetRect(ruaRect& out) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // Active means registered with the input manager.
    virtual void SetActive(bool on) = 0;
    virtual void Draw() = 0;
    virtual void DrawTooltip() {}

    int GetId() const { return id_; }
    bool IsVisible() const { return visible_; }

protected:
    int id_;
    bool visible_ = true;
};
