#pragma once
// The research levels of the seven technology areas, which unlock abilities
// throughout the game, and the listeners told of every raise.
#include <cstddef>
#include <cstdint>

class CResearchListener {
public:
    virtual ~CResearchListener() = default;
    virtual void OnResearchLevelChanged(int area, int level) = 0;
};

class CResearchLevels {
public:
    static constexpr int kAreaCount = 7;
    static constexpr int kMaxLevel = 3;
    static constexpr int kMaxListeners = 5;
    static constexpr size_t kRegionSize = kAreaCount * 4;
    enum Area { eScience, eMedicine, eAlchemy, eRestoration, eLeadership, eNature, eMagic };
    // The labels' text ids, by area.
    static constexpr int kLabelIds[kAreaCount] = {1028, 1029, 1030, 1031, 1032, 1033, 1034};

    static CResearchLevels& GetInstance();

    // Areas 0-4 at level 1, Nature and Magic at 0; the listeners stay.
    void Reset();
    // 0 for an area outside 0-6.
    int GetLevel(int area) const;
    // Up by one unless already at the top; the listeners hear of it either way.
    void RaiseLevel(int area);
    // Tech points of the next level; 0 at the top (or for an unknown area).
    int GetNextLevelCost(int area) const;
    // Room for five; more are ignored.
    void AddListener(CResearchListener* listener);
    // Safe while the listeners are being told.
    void RemoveListener(CResearchListener* listener);

    // Refuses impossible levels; else raises step by step up to the stored
    // levels so the listeners see every step (a higher level stays).
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

private:
    CResearchLevels() { Reset(); }
    void Compact();

    int32_t levels_[kAreaCount] = {};
    CResearchListener* listeners_[kMaxListeners] = {};
    int listenerCount_ = 0;
    int notifying_ = 0;
};
