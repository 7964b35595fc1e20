#pragma once
// The puzzles and awards screen (scene state 15), a singleton with two pages
// switched by tabs. The Puzzles page shows the sixteen puzzles as a 4 x 4
// grid, a solved one as its picture and the others under a cover; a click on
// a cell tells the puzzle's story and how many years it took, or that it is
// not solved yet. The Awards page lists the ten awards with their icons,
// greyed while not earned. Nothing changes here.
#include <cstdint>

#include "engine/scene.h"
#include "engine/types.h"
#include "screens/scene_singleton.h"

class CTextManager;
class ruaButton;
class ruaTextField;

class CPuzzlesScene : public ruaScene, public CSceneSingleton<CPuzzlesScene> {
public:
    enum : int { eButton_Done = 0, eButton_PuzzlesTab = 1, eButton_AwardsTab = 2 };
    enum Page : int32_t { ePage_Puzzles = 1, ePage_Awards = 2 };
    static constexpr int kCells = 16;
    static constexpr int kAwards = 10;
    // The speed-scaled seconds of one of the island's years.
    static constexpr uint32_t kSecondsPerYear = 7200;
    static const int kStoryTips[kCells];

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    void ShowPage();
    // Over the sixteen cells, the pictures of the complete puzzles (solved
    // set) or the covers of the others.
    void DrawPuzzleGrid(bool solved);

    // Cell i's rectangle, edges inclusive.
    static ruaRect CellRect(int cell);
    // The cell's story with the years its puzzle took.
    const char* FormatStory(int cell, char* out, int size) const;

    int GetPage() const { return page_; }
    ruaButton* GetTab(int page) const { return page == ePage_Awards ? awardsTab_ : puzzlesTab_; }
    ruaTextField* GetAwardName(int award) const { return names_[award]; }
    ruaTextField* GetAwardDescription(int award) const { return descriptions_[award]; }
    const char* GetTitleText();

private:
    friend class CSceneSingleton<CPuzzlesScene>;
    CPuzzlesScene();
    ~CPuzzlesScene() override;

    void DrawAwards();

    CTextManager* textManager_;
    int32_t page_ = ePage_Puzzles;
    ruaButton* puzzlesTab_ = nullptr;
    ruaButton* awardsTab_ = nullptr;
    ruaTextField* title_ = nullptr;
    ruaTextField* names_[kAwards] = {};
    ruaTextField* descriptions_[kAwards] = {};
    const char* pageTitles_[2] = {};
    char text_[64] = {};
};
