#pragma once
// Five named points of the island that behaviour scripts walk to by name,
// kept in "wpts.dat" beside the content map and moved by the waypoint editor.
#include "engine/types.h"

enum WaypointId : int {
    eWaypoint_VillageCenter = 0,
    eWaypoint_Test1 = 1,
    eWaypoint_Test2 = 2,
    eWaypoint_Test3 = 3,
    eWaypoint_RainLift = 4,
};

class CWaypoints {
public:
    static constexpr int kCount = 5;
    // Five {x, y} pairs of little-endian i32, no header.
    static constexpr int kFileBytes = kCount * 8;
    static constexpr const char* kFileName = "wpts.dat";

    static CWaypoints& GetInstance();

    // Reads the file over the points; a missing file changes nothing and a
    // short one only the whole points it holds.
    void Load();
    // Writes all five points as one whole-file replace; false when the file
    // cannot be written, with the errno of the failed step in *error (when given).
    bool Save(int* error = nullptr);
    // Decodes a file's bytes over the points (Load's checked step).
    void ReadFrom(const unsigned char* bytes, int size);

    // The map's centre for an id outside 0-4.
    ruaPoint GetPoint(int id) const;
    void SetPoint(int id, ruaPoint point);
    // The first waypoint, in id order, within 40 x 20 pixels of the point; -1 none.
    int HitTest(int x, int y) const;
    // The waypoint nearest in a straight line (the first of equals); -1 when
    // none lies within 100000 pixels.
    int FindNearest(int x, int y) const;
    // The points back to the map's centre.
    void Reset();

    static const char* GetName(int id);

private:
    CWaypoints();
    ruaPoint points_[kCount];
};
