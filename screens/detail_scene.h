#pragma once
// The villager detail screen (scene state 5), owned by the application: one
// villager at a time with portrait and parents, an editable name, age,
// gender, health, nursing time, the five skills and health as meters, likes
// and dislikes, and the preferred skill, which the player sets here. Previous
// and Next step through the living villagers sorted by age, health or best
// skill. Done or Escape write the name back and return to the game screen.
// Nothing of the world runs while it is shown.
#include <cstdint>

#include "engine/scene.h"
#include "engine/types.h"

class CGame;
class CTextManager;
class CVillager;
class ruaButton;
class ruaDisplay;
class ruaTextField;

class CDetailScene : public ruaScene {
public:
    enum : int { eButton_Done = 1, eButton_Previous = 3, eButton_Next = 4 };
    enum SortKey : int32_t { eSort_Age = 0, eSort_Health = 1, eSort_Skill = 2 };
    // The fields whose texts change; the captions never do.
    enum Field : int {
        eField_Name,
        eField_Age,
        eField_Gender,
        eField_Status,
        eField_Likes,
        eField_Dislikes,
        eField_NursingLabel,
        eField_Nursing,
        eField_StatusLine,
        eField_Count
    };
    static constexpr int kMaxList = 150;
    static constexpr int kMaxName = 18;

    CDetailScene();
    // Every control is deleted, on the child list or not.
    ~CDetailScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    // The living villagers (active, health above 0) in slot order.
    void RebuildList();
    // Ascending by the sort key; equal values keep their order.
    void SortList();
    // Whether villager slot a's sort value is greater than b's.
    bool ComesAfter(int a, int b) const;
    // The list position of the slot, or -1.
    int FindInList(int slot) const;
    // Stores the edited name in the villager left, refreshes the list and
    // selects its entry index.
    void SelectListEntry(int index);

    int GetCount() const { return count_; }
    int GetEntry(int index) const { return index >= 0 && index < count_ ? list_[index] : -1; }
    int GetSortKey() const { return sortKey_; }
    ruaTextField* GetField(Field field) const { return fields_[field]; }

private:
    // The selected villager when its slot is in use, else null.
    CVillager* Selected() const;
    // The name field's text, at most 18 characters, into the villager.
    void StoreName(CVillager& v);
    void Step(int direction);
    void ShowParentName(int x, int y, const CVillager& v);
    void TogglePreference(int x, int y, CVillager& v);
    void UpdateNursing(const CVillager& v);
    void DrawMeters(CVillager& v);

    ruaDisplay* display_;
    CGame* game_;
    CTextManager* textManager_;
    int32_t list_[kMaxList] = {};
    int32_t count_ = 0;
    int32_t sortKey_ = eSort_Age;
    ruaButton* done_ = nullptr;
    ruaButton* next_ = nullptr;
    ruaButton* previous_ = nullptr;
    ruaTextField* fields_[eField_Count] = {};
};
