#pragma once
// Who owns the items that villagers carry, the collectables and the pickups.
// The registry connects each item id with the objects interested in it, in
// the order they registered: it finds an item for a villager the player drops,
// asks whether a villager may take an item, and tells the owners when a
// villager lets one go.
class CVillager;

class CDropHandler {
public:
    // The villager wants to take the item; true allows it.
    virtual bool OnPickUp(CVillager* villager, int itemId) = 0;
    // The villager has let the item go.
    virtual void OnPutDown(CVillager* villager, int itemId) = 0;
    // An item of this handler the villager may take at world point (x, y),
    // or -1; a handler that answers records the villager as its taker.
    virtual int FindItemAt(CVillager* villager, int x, int y) = 0;

protected:
    ~CDropHandler() = default;
};

class CDropTargets {
public:
    static constexpr int kItemCount = 103;
    static constexpr int kMaxHandlers = 3;
    static constexpr int kFirstCollectable = 52;
    static constexpr int kFirstPickup = 100;
    // The behaviours that fetch a collectable and a pickup.
    static constexpr int kCollectBehavior = 48;
    static constexpr int kPickupBehavior = 47;

    static CDropTargets& GetInstance();

    // Appends a handler to the item's list; a full list or an id outside
    // 0-102 is ignored.
    void Register(int itemId, CDropHandler* handler);
    // The player released the villager at its drop point: true when an item
    // there was found and the villager set off to take it.
    bool DropVillager(CVillager* villager);
    bool CanPickUp(CVillager* villager, int itemId);
    void NotifyPutDown(CVillager* villager, int itemId);
    int GetHandlerCount(int itemId) const;
    CDropHandler* GetHandler(int itemId, int i) const;

private:
    CDropTargets();
    static bool IsItem(int itemId) { return itemId >= 0 && itemId < kItemCount; }
    CDropHandler* handlers_[kItemCount][kMaxHandlers] = {};
    int counts_[kItemCount] = {};
};
