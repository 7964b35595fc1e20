#pragma once
// One of the island's puzzle objects. Each serves one or more puzzle ids of
// the puzzle manager, keeps its own saved record inside the puzzle area, and
// takes part in the world's frames, drawing and villager work through the
// manager, which calls every object in the same fixed order.
#include <cstdint>

class CVillager;

class CPuzzle {
public:
    // Back to the state of a new game.
    virtual void Reset() = 0;
    // The images the object draws.
    virtual void LoadResources() {}
    virtual void ReleaseResources() {}
    // Reads the object's record: the bytes consumed, or a negative value for
    // a record that fails its checks. room is the bytes left in the area, so
    // a record is never read past its end.
    virtual int Load(const uint8_t* src, int room) = 0;
    // Writes the object's record: the bytes written, 0 when room is smaller
    // than the record.
    virtual int Save(uint8_t* dst, int room) = 0;
    // Brings the content map, hotspots and map stamps in line with the state.
    virtual void ApplyToWorld() {}
    // Draws the one sprite that QueueDraw queued under key.
    virtual void Draw(int key) { (void)key; }
    virtual void QueueDraw() {}
    virtual void Update() {}
    // One work step of a villager at the puzzle.
    virtual void OnVillagerAction(CVillager* villager, int param) {
        (void)villager;
        (void)param;
    }
    // Once when one of the object's ids completes; the object asks the
    // manager which.
    virtual void OnComplete() {}

protected:
    // The objects live for the whole program and are never deleted through
    // this base.
    ~CPuzzle() = default;
};

// A puzzle object whose own behaviour is not built yet: it keeps its record's
// bytes exactly as they were loaded and writes them back, so a game loaded
// and saved again keeps every byte of the puzzle area. A record of placeholder
// kind reads and writes nothing and only steps over its byte, leaving whatever
// the area held there.
class CPuzzleRecordKeeper : public CPuzzle {
public:
    static constexpr int kMaxRecord = 104;

    CPuzzleRecordKeeper(int recordSize, bool placeholder);
    void Reset() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    int GetRecordSize() const { return size_; }
    const uint8_t* GetBytes() const { return bytes_; }

private:
    int size_;
    bool placeholder_;
    uint8_t bytes_[kMaxRecord] = {};
};
