#pragma once
// The ancient alchemy lab: five pieces lie hidden at five of sixteen spots on
// the island. An adept researcher dropped on a piece carries it to the lab
// site; each piece installed there counts toward the lab, and with all five
// the lab stands again and potions can be brewed.
#include <cstdint>

#include "engine/types.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;

class CAlchemyLabPuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kPieces = 5;
    static constexpr int kSpots = 16;
    static constexpr int kRecordSize = 60;
    static constexpr int kFirstItem = 26;  // eCarrying_AlchemyLabPiece1
    // A piece is found by a drop closer than this to its centre.
    static constexpr int kReach = 30;
    enum State : int32_t { eState_Hidden = 0, eState_Carried = 1, eState_Installed = 2 };

    static CAlchemyLabPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void Draw(int key) override;
    void QueueDraw() override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager* villager, int x, int y) override;

    bool IsRestored() const;
    int GetState(int piece) const { return IsPiece(piece) ? pieces_[piece].state : -1; }
    ruaPoint GetPosition(int piece) const { return IsPiece(piece) ? pieces_[piece].position : ruaPoint(); }
    static ruaPoint GetInstallPosition(int piece);

private:
    CAlchemyLabPuzzle();
    static bool IsPiece(int piece) { return piece >= 0 && piece < kPieces; }
    ruaPoint Centre(int piece) const;

    struct Piece {
        ruaImage* image = nullptr;
        int32_t state = eState_Hidden;
        ruaPoint position;
    };
    Piece pieces_[kPieces];
    // The hiding spots, shuffled further at every new game.
    ruaPoint spots_[kSpots];
};
