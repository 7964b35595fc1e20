/*
 * Keeps a screen's controls in a singly linked list and passes activation and drawing on to them.
 * The list owns its nodes but not the controls, which only DeleteAllChildren deletes. The active
 * flag gates Update and Render; SetActive carries it to the input manager and the children, and
 * AddChild hands its present value to a newcomer.
 */
#include "engine/scene.h"

#include "engine/control.h"
#include "engine/display.h"

namespace {
struct ChildNode {
    ruaControl* control;
    ChildNode* next;
};
}  // namespace

class ruaSceneImpl {
public:
    bool active = false;
    ruaRect rect;
    ruaDisplay* display = nullptr;
    ChildNode* children = nullptr;
};

ruaScene::ruaScene() : impl_(new ruaSceneImpl) {
    impl_->display = ruaDisplay::Get();
    if (impl_->display) impl_->rect = ruaRect(0, 0, impl_->display->GetWidth(), impl_->display->GetHeight());
}

ruaScene::~ruaScene() {
    // Peek rather than Get, so a scene that outlives the manager does not create a new one here.
    if (impl_->active)
        if (ruaInputManager* manager = ruaInputManager::Peek()) manager->RemoveListener(this);
    while (impl_->children) {
        ChildNode* next = impl_->children->next;
        delete impl_->children;
        impl_->children = next;
    }
    delete impl_;
}

void ruaScene::Update() {
    if (impl_->active) Tick();
}

void ruaScene::Render() {
    if (!impl_->active) return;
    Draw();
    for (ChildNode* n = impl_->children; n; n = n->next) n->control->Draw();
    DrawOverlay();
    // Tooltips get a pass of their own after the overlay, so neither a control nor the overlay
    // covers them.
    for (ChildNode* n = impl_->children; n; n = n->next) n->control->DrawTooltip();
}

void ruaScene::SetActive(bool on) {
    impl_->active = on;
    if (on)
        ruaInputManager::Get()->AddListener(this, eListen_All, false);
    else if (ruaInputManager* manager = ruaInputManager::Peek())
        manager->RemoveListener(this);
    // The scene registers before its children, so a control that registers in its own SetActive
    // lands ahead of it in the input list and is asked first.
    SetChildrenActive(on);
    OnActivated(on);
}

bool ruaScene::IsActive() const { return impl_->active; }

ruaRect& ruaScene::GetRect(ruaRect& out) const {
    out = impl_->rect;
    return out;
}

void ruaScene::SetRect(int left, int top, int right, int bottom) { impl_->rect = ruaRect(left, top, right, bottom); }

void ruaScene::AddChild(ruaControl* control) {
    if (!control) return;
    impl_->children = new ChildNode{control, impl_->children};
    control->SetActive(impl_->active);
}

void ruaScene::RemoveChild(ruaControl* control) {
    if (!control) return;
    // link is the address of the pointer that leads to the node, so removing the head needs no
    // case of its own.
    for (ChildNode** link = &impl_->children; *link; link = &(*link)->next) {
        if ((*link)->control == control) {
            ChildNode* gone = *link;
            *link = gone->next;
            delete gone;
            break;
        }
    }
    // Done even when the control was not in the list. The control itself is not deleted.
    control->SetActive(false);
}

ruaControl* ruaScene::FindChild(int id) const {
    for (ChildNode* n = impl_->children; n; n = n->next)
        if (n->control->GetId() == id) return n->control;
    return nullptr;
}

void ruaScene::SetChildrenActive(bool on) {
    for (ChildNode* n = impl_->children; n; n = n->next) n->control->SetActive(on);
}

void ruaScene::DeleteAllChildren() {
    while (impl_->children) {
        ChildNode* node = impl_->children;
        // The node is unlinked first, so the list no longer holds the control while its destructor
        // runs.
        impl_->children = node->next;
        delete node->control;
        delete node;
    }
}

ruaDisplay* ruaScene::GetDisplay() const { return impl_->display; }
