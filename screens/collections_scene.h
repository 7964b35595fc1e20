#pragma once
// The collections screen (scene state 16), a singleton: what the village's
// children have found. The four collections of twelve pieces each show every
// piece found at least once in its place, with a count out of 12; the three
// door keys show once found, with a count out of 3. Under the mouse, the
// status line tells how many of that piece's tier (or how many keys) are
// found. Nothing changes here.
#include <cstdint>

#include "engine/scene.h"
#include "game/image_table.h"
#include "screens/scene_singleton.h"

class CTextManager;
class ruaTextField;

// Where a collection piece is drawn: its set's picture (frame = piece mod 12)
// and its top-left corner.
struct CollectionScreenLayout {
    ImageId image;
    int32_t x, y;
};

class CCollectionsScene : public ruaScene, public CSceneSingleton<CCollectionsScene> {
public:
    static constexpr int kPieces = 48;
    static constexpr int kKeys = 3;
    static constexpr int kHoverSize = 50;
    static const CollectionScreenLayout kLayout[kPieces];
    enum : int { eButton_Done = 0 };

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    // The count shown for a collection 0-3, or for the keys with 4.
    const char* GetCountText(int which);
    const char* GetStatusText();

private:
    friend class CSceneSingleton<CCollectionsScene>;
    CCollectionsScene();
    ~CCollectionsScene() override;

    void ShowHoverCount(int x, int y);

    CTextManager* textManager_;
    ruaTextField* status_ = nullptr;
    ruaTextField* counts_[5] = {};
    char text_[64] = {};
};
