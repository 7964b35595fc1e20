#pragma once
// What every island event is: a small class that knows whether it can happen
// now, which texts it shows and what it does to the village. A simple event
// shows a title and a description and acts when the player presses OK; a
// two-choice event names one or two villagers, offers two choices, shows the
// result of the one taken and acts on OK.
//
// The events keep no villager of their own: the pointers name slots of the
// village and are chosen anew every time CanHappen runs.
#include <cstdint>

class CVillager;

class CIslandEvent {
public:
    virtual ~CIslandEvent() = default;

    virtual bool CanHappen() = 0;
    virtual int GetTitleId() = 0;
    virtual int GetDescriptionId() = 0;
    virtual bool HasChoices() { return false; }
    virtual int GetChoiceAId() { return -1; }
    virtual int GetChoiceBId() { return -1; }
    virtual CVillager* GetVillager() { return villager_; }
    virtual CVillager* GetSecondVillager() { return nullptr; }
    virtual int GetPortraitPose() { return 0; }
    // choice: 0 for A, 1 for B.
    virtual int GetResultTextId(int choice) {
        (void)choice;
        return -1;
    }
    virtual void ApplyChoice(int choice) { (void)choice; }
    virtual void Apply() {}
    virtual void PrepareChoice(int choice) { (void)choice; }
    virtual void Prepare() {}
    // What the texts show for "{award}".
    virtual int GetAmount() { return amount_; }

    // (v / 20 + 1) x n, with v the living villagers of every group but the
    // pregnant, chief excluded: the food and tech amounts grow with the village.
    static int ScaleByVillagers(int n);

protected:
    CVillager* villager_ = nullptr;
    int32_t amount_ = 0;
};

class CIslandChoiceEvent : public CIslandEvent {
public:
    bool HasChoices() override { return true; }
    // An event asked before its condition ran chooses its villagers first.
    CVillager* GetVillager() override;
    CVillager* GetSecondVillager() override { return secondVillager_; }

protected:
    CVillager* secondVillager_ = nullptr;
    // Drawn by some events in CanHappen or GetResultTextId; ApplyChoice follows it.
    int32_t outcome_ = 0;
};

// The title and description of an event by their text ids.
template <int TitleId, int DescriptionId, class Base = CIslandEvent>
class CTitledEvent : public Base {
public:
    int GetTitleId() override { return TitleId; }
    int GetDescriptionId() override { return DescriptionId; }
};
