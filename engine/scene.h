#pragma once
// A screen: a rectangle with a list of controls that listens to all input
// while it is active and draws itself and its controls once per frame.
#include "engine/input.h"
#include "engine/types.h"

class ruaControl;
class ruaDisplay;
class ruaSceneImpl;

class ruaScene : public ruaInputListener {
public:
    // Inactive, covering the whole display, without children.
    ruaScene();
    // Unregisters itself when still active; the controls live on.
    ~ruaScene() override;
    ruaScene(const ruaScene&) = delete;
    ruaScene& operator=(const ruaScene&) = delete;

    virtual void Update();
    virtual void Render();
    virtual void Draw() = 0;
    virtual void DrawOverlay() {}
    virtual void Tick() {}
    virtual void OnActivated(bool) {}

    void SetActive(bool on);
    bool IsActive() const;
    ruaRect& GetRect(ruaRect& out) const;
    void SetRect(int left, int top, int right, int bottom);
    // The newest child comes first: it is drawn first and asked last.
    void AddChild(ruaControl* control);
    void RemoveChild(ruaControl* control);
    ruaControl* FindChild(int id) const;
    void SetChildrenActive(bool on);
    // Deletes every control (dialogs own theirs).
    void DeleteAllChildren();

protected:
    ruaDisplay* GetDisplay() const;

private:
    ruaSceneImpl* impl_;
};
