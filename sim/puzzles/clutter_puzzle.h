#pragma once
// Two puzzles of one shape: villagers carry material from a site to a pile,
// each delivery is a step of a long counter, and the site's clutter shrinks
// on the map as the counter grows.
// - The roster plaque (puzzle 3): leaves cleared from the bushes that hide
//   the roster of the dead, carried to the leaf pile.
// - The ruins dig (puzzle 6): rubble carried from the ruins to the stone
//   pile; scaffolds stand at the ruins from 1 % and from 50 %.
// Neither keeps anything of its own: the counter is the state, and each
// record is a placeholder byte.
#include <cstdint>

#include "engine/types.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;

class CClutterPuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kMaxPieces = 10;
    static constexpr int kMaxScaffolds = 2;

    struct Scaffold {
        int percent;  // shown from this percentage on
        ruaPoint at;
    };
    // What sets the two apart.
    struct Site {
        int puzzle;
        int item;
        int pileObject;
        int chiefWork;  // supervised by the chief, a delivery counts twice
        int tip;
        int pieces;
        // The clutter picture's frames: piece j shows frame frames - 1 - j
        // when they count down, else frame j mod frames.
        int frames;
        bool framesDown;
        ruaPoint pieceAt[kMaxPieces];
        int scaffolds;
        Scaffold scaffold[kMaxScaffolds];
    };

    void Reset() override {}
    int Load(const uint8_t*, int) override { return 1; }
    int Save(uint8_t*, int room) override { return room < 1 ? 0 : 1; }
    void Draw(int key) override;
    void QueueDraw() override;
    void OnComplete() override;

    bool OnPickUp(CVillager*, int) override { return true; }
    // A delivery when it is let go at the pile.
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    bool IsComplete() const;
    // The clutter pieces drawn now: fewer as the counter grows, the last one
    // until the end, none after it.
    int CountPiecesShown() const;
    int GetPieceFrame(int piece) const;
    bool IsScaffoldShown(int scaffold) const;
    const Site& GetSite() const { return site_; }

protected:
    explicit CClutterPuzzle(const Site& site) : site_(site) {}
    ~CClutterPuzzle() = default;

    ruaImageGrid* clutter_ = nullptr;
    ruaImage* scaffold_ = nullptr;

private:
    int Key(int sprite) const { return (sprite << 16) | site_.puzzle; }

    const Site& site_;
};

class CRosterOfTheDeadPuzzle : public CClutterPuzzle {
public:
    static CRosterOfTheDeadPuzzle& GetInstance();
    void LoadResources() override;
    // The plaque stands free: the roster of the dead can be opened.
    bool IsUncovered() const { return IsComplete(); }

private:
    CRosterOfTheDeadPuzzle();
};

class CRuinsDigPuzzle : public CClutterPuzzle {
public:
    static CRuinsDigPuzzle& GetInstance();
    // The rubble's picture is read from its own file, not through the
    // image table.
    void LoadResources() override;
    void ReleaseResources() override;
    // The cave entrance is open.
    bool IsDugOut() const { return IsComplete(); }

private:
    CRuinsDigPuzzle();
};
