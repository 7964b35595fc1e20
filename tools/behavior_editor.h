#pragma once
// The behaviour editor (F3): lays out a villager behaviour on the live map as
// a tree of places the villager goes to, each with up to eight plan steps to
// carry out there; a place with several children is a branch the finished
// script must choose at. F4 writes the tree as the source of one behaviour
// script, "Behavior_Test.cpp" in the working folder, as a draft to finish by
// hand. The tree lives only in memory.
//
// Points 0-31 are slots; point 0 is the root. A point made while nothing is
// selected has no parent, and only point 0 and what is reachable from it is
// drawn, searched and written. Every walk of the tree stops at depth 32 and
// visits a point at most once.
#include <cstdint>
#include <string>

#include "engine/types.h"
#include "tools/editor.h"

// One plan step: an editor plan kind 1-21 and the fields it may use (which
// ones it does depends on the kind; the others are kept and ignored).
struct CBehaviorPlan {
    int32_t kind = 0;
    int32_t bodyPosition = 0;
    int32_t item = 0;
    int32_t direction = 0;
    int32_t headDirection = 0;
    int32_t skill = 0;
    int32_t sound = 0;
    int32_t duration = 0;
};

// One place of the tree.
struct CBehaviorPoint {
    enum Kind : int32_t {
        eKind_Waypoint = 0,        // on a waypoint
        eKind_WaypointOffset = 1,  // a waypoint plus the offset in position
        eKind_Object = 2,          // any free cell of a content-map object
        eKind_MapPoint = 3,        // the world point in position
    };
    static constexpr int kMaxPlans = 8;
    static constexpr int kMaxChildren = 4;
    static constexpr ruaPoint kFuzzOnMaking{12, 12};

    bool inUse = false;
    int32_t kind = eKind_Waypoint;
    int32_t waypoint = 0;
    int32_t object = 0;
    ruaPoint position;
    // An area rather than a point (kinds 1 and 3): fuzzSize wide and high,
    // centred on the position.
    bool fuzzy = false;
    ruaPoint fuzzSize;
    CBehaviorPlan plans[kMaxPlans];
    int32_t planCount = 0;
    int32_t children[kMaxChildren] = {};
    int32_t childCount = 0;
};

class CBehaviorEditor : public CEditor {
public:
    static constexpr int kPointCount = 32;
    // The plan kind that is a go, not a step: no plan is made of it.
    static constexpr int kGoKind = 9;
    // The longest behaviour name F4 takes (identifier characters only).
    static constexpr int kMaxNameLength = 18;

    static CBehaviorEditor& GetInstance();

    // Forgets the tree; the current selections, waypoint and object stay.
    void Reset() override;
    void Draw() override;
    // Always true: every character is this editor's while it is open.
    bool OnChar(uint8_t ch) override;
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseMove(int x, int y) override;

    // The tree. NewPoint takes the first free slot as a child of parent (-1
    // for none) and selects it; -1 when the parent has four children or no
    // slot is free, and then nothing is selected anew.
    int NewPoint(int parent);
    int AddWaypointPoint(int parent, int waypoint);
    int AddObjectPoint(int parent, int object);
    // Measured from the current waypoint when one is set, else a map point;
    // fuzzy, 12 x 12.
    int AddPositionPoint(int parent, int x, int y);
    // A new position point between parent and its child; the tree stays as
    // it was (-1) when no point can be made or child is not parent's.
    int InsertPoint(int parent, int child, int x, int y);
    // The first point that lists it takes over its children while it has
    // room and becomes the selection; the children it has no room for stay
    // in use, unreachable.
    void DeletePoint(int index);
    bool AddChild(int point, int child);
    void RemoveChild(int point, int child);
    // An object point's is a random free cell of the object, drawn anew on
    // every call.
    ruaPoint GetPointPosition(int index) const;
    // The first used point within 20 pixels on both axes, -1 none.
    int FindPointAt(int x, int y) const;
    void MovePoint(int index, int x, int y);
    bool SelectWaypointPoint(int waypoint);
    bool AddPlan(int point);
    void ErasePlan(int point, int index);
    void MovePlanUp(int point, int& index);
    void MovePlanDown(int point, int& index);
    // The selected plan's fields become the current selections and their
    // flags; the current plan kind stays.
    void LoadSelectedPlan();
    // Which selections the plan kind uses, from the behaviour script form.
    void SetFieldFlags(int kind);
    // From point 0: the link of the tree nearest to the world point, closer
    // than 600 squared pixels, in linkParent/linkChild and insertPosition.
    void FindNearestLink(int x, int y);

    // Writes "Behavior_<name>.cpp" into the working folder whole, replacing
    // any file of that name; the outcome shows for five seconds and goes to
    // stderr and the log. False when the name is not 1-18 identifier
    // characters or the file could not be written.
    bool GenerateCode(const char* name);

    // What the tests read, and a slot as a test sets it up (its counts kept
    // within its arrays).
    const CBehaviorPoint& GetPoint(int index) const { return points_[index]; }
    CBehaviorPoint& EditPoint(int index) { return points_[index]; }
    int GetSelected() const { return selected_; }
    int GetPlanIndex() const { return planIndex_; }
    int GetPlanKind() const { return planKind_; }
    // The current selections as a plan of the current kind.
    CBehaviorPlan GetSelections() const;
    bool IsFlagged(int field) const;
    int GetCurrentWaypoint() const { return currentWaypoint_; }
    int GetCurrentObject() const { return currentObject_; }
    bool IsInsertMode() const { return insertMode_; }
    bool IsAbsolute() const { return absolute_; }
    int GetLinkParent() const { return linkParent_; }
    int GetLinkChild() const { return linkChild_; }
    ruaPoint GetInsertPosition() const { return insertPosition_; }
    const CEditorNotice& GetNotice() const { return notice_; }

private:
    // One walk of the tree from point 0: a point is entered once, only while
    // in use and above depth 32.
    struct Walk {
        uint32_t visited = 0;
        bool Enter(const CBehaviorPoint* points, int index, int depth) {
            if (index < 0 || index >= kPointCount || depth >= kPointCount || !points[index].inUse) return false;
            const uint32_t bit = 1u << index;
            if (visited & bit) return false;
            visited |= bit;
            return true;
        }
    };
    static_assert(kPointCount <= 32, "one bit per point");

    CBehaviorEditor();

    bool IsPoint(int index) const { return index >= 0 && index < kPointCount && points_[index].inUse; }
    // Whether the used point parent has child among its children.
    bool Lists(int parent, int child) const;
    // A link found by the last search that still stands in the tree.
    bool HasLink() const;
    void StoreSelections(CBehaviorPlan& plan) const;
    bool EditChar(uint8_t ch, CBehaviorPoint* point);

    void FindNearestLink(int index, ruaPoint p, ruaPoint w, int64_t& best, Walk& walk, int depth);
    void DrawPointTree(int index, ruaPoint p, ruaPoint camera, Walk& walk, int depth) const;

    // The generator: one line at the open-block depth, ended by CR LF.
    void WriteLine(std::string& file, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void WritePoint(std::string& file, int index, Walk& walk, int depth);
    void WritePlan(std::string& file, const CBehaviorPlan& plan);
    std::string FormatPoint(const CBehaviorPoint& point) const;

    int32_t planKind_ = 0;
    int32_t bodyPosition_ = 0;
    int32_t item_ = 0;
    int32_t direction_ = 0;
    int32_t headDirection_ = 0;
    int32_t skill_ = 0;
    int32_t sound_ = 0;
    int32_t duration_ = 0;
    // The fields of ScriptForm::StepField the current kind uses.
    uint8_t flags_ = 0;
    int32_t currentWaypoint_ = 0;
    int32_t currentObject_ = 0;
    int32_t selected_ = -1;
    bool buttonDown_ = false;
    bool tabHeld_ = false;
    bool reverse_ = false;
    bool insertMode_ = false;
    bool absolute_ = true;
    CBehaviorPoint points_[kPointCount];
    int32_t linkParent_ = -1;
    int32_t linkChild_ = -1;
    ruaPoint insertPosition_;
    int32_t planIndex_ = 0;
    int32_t indent_ = 0;

    CEditorNotice notice_;
};
