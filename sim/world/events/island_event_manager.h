#pragma once
// The island events: one object of each event's class, by IslandEventId
// 1-57, and the picker that chooses the next event and shows it modally over
// the game screen. Nothing of it is saved: the objects keep nothing that
// outlives the next CanHappen.
#include <functional>

class CIslandEvent;
class CIslandEventDialog;
class ruaScene;

class CIslandEventManager {
public:
    static constexpr int kEntries = 58;  // 0 stays empty
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 57;
    // The population help's stand-ins: the crystal that doubles a villager,
    // the canoe with a young man, the barrel of babies.
    static constexpr int kCrystalOfReflections = 18;
    static constexpr int kCanoeFromOtherSide = 7;
    static constexpr int kAnotherBarrel = 57;

    // Created with all its events on first use.
    static CIslandEventManager& Get();
    // Deletes every event and the manager; a later Get builds all anew.
    static void Destroy();

    // Picks an event and shows it over the owner, which is drawn dimmed and
    // not updated meanwhile; true when one was shown and applied.
    bool RunRandomEvent(ruaScene* owner);

    // The event of the id; null for an id without one.
    CIslandEvent* GetEvent(int id) const;
    // Puts an event (owned from now on) in the id's slot and deletes the one
    // there; null leaves the slot empty. For tests that want their own events.
    void SetEvent(int id, CIslandEvent* event);

    // How a built dialog is run: RunModal (owner, false) unless a test puts in
    // its own; an empty function puts the modal run back.
    using DialogRunner = std::function<void(CIslandEventDialog& dialog, ruaScene* owner)>;
    static void SetDialogRunner(DialogRunner runner);

private:
    CIslandEventManager();
    ~CIslandEventManager();
    CIslandEventManager(const CIslandEventManager&) = delete;
    CIslandEventManager& operator=(const CIslandEventManager&) = delete;

    CIslandEvent* events_[kEntries] = {};
};
