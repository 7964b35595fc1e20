// Scenes: activation, the order of drawing and of input, and the child list.
#include <string>
#include <vector>

#include "engine/control.h"
#include "tests/engine/control_fixture.h"

using control_fixture::ControlTest;
class SceneTest : public ControlTest {};
using control_fixture::TestScene;

namespace {

// A control that writes what happens to it into a shared log and, while
// active, listens to the mouse and takes every press.
class LogControl : public ruaControl, public ruaInputListener {
public:
    LogControl(int id, std::vector<std::string>& log, bool* deleted = nullptr)
        : ruaControl(id), log_(log), deleted_(deleted) {}
    ~LogControl() override {
        if (deleted_) *deleted_ = true;
    }
    void SetPosition(int, int) override {}
    ruaRect& GetRect(ruaRect& out) override { return out = ruaRect(); }
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    void SetActive(bool on) override {
        active = on;
        if (on)
            ruaInputManager::Get()->AddListener(this, eListen_Mouse);
        else
            ruaInputManager::Get()->RemoveListener(this);
    }
    void Draw() override { log_.push_back("draw " + std::to_string(GetId())); }
    void DrawTooltip() override { log_.push_back("tip " + std::to_string(GetId())); }
    bool OnMouse(int type, int, int) override {
        log_.push_back("mouse " + std::to_string(GetId()));
        return type == eMouse_Down;
    }
    bool active = false;

private:
    std::vector<std::string>& log_;
    bool* deleted_;
};

class LogScene : public TestScene {
public:
    explicit LogScene(std::vector<std::string>& log) : log_(log) {}
    void Draw() override { log_.push_back("scene"); }
    void DrawOverlay() override { log_.push_back("overlay"); }
    void OnActivated(bool on) override { log_.push_back(on ? "on" : "off"); }
    bool OnMouse(int, int, int) override {
        log_.push_back("mouse scene");
        return false;
    }

private:
    std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, InactiveSceneNeitherTicksNorDrawsAndItsControlsStayInactive) {
    Log log;
    LogScene scene(log);
    LogControl a(1, log);
    scene.AddChild(&a);
    scene.Update();
    scene.Render();
    EXPECT_EQ(scene.ticks, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(ruaInputManager::Get()->IsListening(&scene));

    scene.SetActive(true);
    EXPECT_TRUE(a.active);
    EXPECT_TRUE(ruaInputManager::Get()->IsListening(&scene));
    EXPECT_EQ(log, Log({"on"}));
    scene.Update();
    EXPECT_EQ(scene.ticks, 1);

    // A control added to an active scene starts listening at once.
    LogControl b(2, log);
    scene.AddChild(&b);
    EXPECT_TRUE(b.active);
    scene.SetActive(false);
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(b.active);
    EXPECT_FALSE(ruaInputManager::Get()->IsListening(&scene));
    EXPECT_EQ(log.back(), "off");
}

TEST_F(SceneTest, RenderDrawsNewestChildFirstAndTooltipsAfterTheOverlay) {
    Log log;
    LogScene scene(log);
    LogControl a(1, log), b(2, log), c(3, log);
    scene.AddChild(&a);
    scene.AddChild(&b);
    scene.AddChild(&c);
    scene.SetActive(true);
    log.clear();
    scene.Render();
    EXPECT_EQ(log, Log({"scene", "draw 3", "draw 2", "draw 1", "overlay", "tip 3", "tip 2", "tip 1"}));
}

TEST_F(SceneTest, ControlsAreAskedBeforeTheSceneAndTheFirstAddedFirst) {
    Log log;
    LogScene scene(log);
    LogControl a(1, log), b(2, log);
    scene.AddChild(&a);
    scene.AddChild(&b);
    scene.SetActive(true);
    log.clear();
    Move(5, 5);
    EXPECT_EQ(log, Log({"mouse 1", "mouse 2", "mouse scene"}));
    log.clear();
    Down(5, 5);  // the first control takes it
    EXPECT_EQ(log, Log({"mouse 1"}));

    // Activating an active scene registers everything again at the front:
    // a listener added meanwhile is asked after them.
    control_fixture::Catcher late;
    ruaInputManager::Get()->AddListener(&late, eListen_Mouse);
    scene.SetActive(true);
    log.clear();
    Move(5, 5);
    EXPECT_EQ(log, Log({"mouse 1", "mouse 2", "mouse scene"}));
    EXPECT_EQ(late.mice.size(), 1u);
}

TEST_F(SceneTest, ChildListFindRemoveAndDelete) {
    Log log;
    bool deletedA = false, deletedB = false, deletedC = false;
    auto* a = new LogControl(7, log, &deletedA);
    auto* b = new LogControl(7, log, &deletedB);
    auto* c = new LogControl(8, log, &deletedC);
    {
        TestScene scene;
        scene.AddChild(a);
        scene.AddChild(b);
        EXPECT_EQ(scene.FindChild(7), b);  // the one added last
        EXPECT_EQ(scene.FindChild(9), nullptr);
        scene.SetActive(true);
        // Removing a control that is not a child only deactivates it.
        c->SetActive(true);
        scene.RemoveChild(c);
        EXPECT_FALSE(c->active);
        scene.RemoveChild(b);
        EXPECT_FALSE(b->active);
        EXPECT_EQ(scene.FindChild(7), a);
        EXPECT_FALSE(deletedB);
    }
    // The scene is gone, unregistered; its controls live on.
    EXPECT_FALSE(deletedA);
    EXPECT_TRUE(a->active);
    delete a;
    delete b;

    TestScene owner;
    owner.AddChild(c);
    owner.DeleteAllChildren();
    EXPECT_TRUE(deletedC);
    EXPECT_EQ(owner.FindChild(8), nullptr);
    owner.DeleteAllChildren();
}
