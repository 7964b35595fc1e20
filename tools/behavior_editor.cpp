/*
 * Lets a developer build a tree of points on the map with mouse and keys, gives the points ordered
 * lists of plans, and draws the result. Points sit in a fixed array and name their children by
 * index; the drawing and the link search both walk from index 0. The keys edit one set of current
 * selections, which OnChar copies into the plan at planIndex_ of the selected point, while
 * LoadSelectedPlan copies the other way when the plan cursor moves. In insert mode, mouse moves
 * remember the nearest link, and a later press with Tab held splits it.
 */
#include "tools/behavior_editor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/display.h"
#include "game/camera.h"
#include "sim/behaviours/script_form.h"
#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"
#include "tools/editor_names.h"
#include "tools/waypoint_editor.h"

using ScriptForm::eField_Body;
using ScriptForm::eField_Direction;
using ScriptForm::eField_Duration;
using ScriptForm::eField_Item;
using ScriptForm::eField_Skill;
using ScriptForm::eField_Sound;

namespace {

// The 'p' key wraps between these two kinds, so it never lands on kind 0.
constexpr int kFirstKind = 1;
constexpr int kLastKind = ScriptForm::kStepKindCount - 1;
// The cycles of the selection keys: body positions, every item id (50-102
// have no name), directions, head directions (7 has no name), skills, every
// sound id, seconds.
constexpr int kBodyCycle = 17;
constexpr int kItemCycle = 103;
constexpr int kDirectionCycle = 8;
constexpr int kHeadCycle = 8;
constexpr int kSkillCycle = 5;
constexpr int kSoundCycle = 147;
// The seconds run from 0 to 29, so a duration of 0 can be chosen.
constexpr int kDurationCycle = 30;
constexpr int kStartDuration = 3;

// A point within this many pixels on both axes is the one under the mouse.
constexpr int kPickDistance = 20;
// The link search's start: the largest squared distance that still counts.
constexpr int64_t kLinkReach = 600;

const ruaColor kWaypointMark(0, 191, 0, 255);
const ruaColor kFuzzArea(255, 0, 255, 63);
const ruaColor kSelectedMarker(255, 255, 0, 255);
const ruaColor kMarker(255, 0, 0, 255);
const ruaColor kOffsetLine(191, 191, 191, 127);

// One step of a cycle over 0..count-1, either way round.
int32_t Cycle(int32_t value, int count, bool back) {
    // In C++ the remainder keeps the sign of the dividend, hence the second step: from 0 backwards
    // with a count of 17, -1 % 17 is -1, and adding 17 gives 16. Forwards, 16 becomes 17 and wraps
    // to 0.
    const int32_t next = value + (back ? -1 : 1);
    return ((next % count) + count) % count;
}

// The sizes are half extents: (100, 50) with 4 and 4 gives the corners (96, 46) and (104, 54).
ruaRect Around(ruaPoint centre, int halfWidth, int halfHeight) {
    return ruaRect(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight);
}

const char* const kKeyLines[] = {
    "F4: Generate code",
    "Tab: Hold to place and edit points",
    "Delete: Erase selected point",
    "Insert: Toggle insert point mode",
    "A: Toggle absolute coords",
    "=-[]0: Adjust/toggle fuzzy",
};
const char* const kPlanKeyLines[] = {
    "'i' to insert plan",
    "'e' to erase plan",
    "Cursors to select plan",
    "Hold tab to move plan",
};

// The left column holds the key help and the plan list, the right one the current selections; both
// start at kTextTop.
constexpr int kLeftColumn = 230;
constexpr int kRightColumn = 550;
constexpr int kTextTop = 316;
constexpr int kLine = 16;

}  // namespace

// The instance is built on the first call, and its constructor runs Reset, so it starts with an
// empty tree.
CBehaviorEditor& CBehaviorEditor::GetInstance() {
    static CBehaviorEditor instance;
    return instance;
}

CBehaviorEditor::CBehaviorEditor() { Reset(); }

void CBehaviorEditor::Reset() {
    planKind_ = kGoKind;
    duration_ = kStartDuration;
    // With no flags set, the field keys such as 'b' or 't' do nothing until 'p' picks a kind or a
    // plan is loaded.
    flags_ = 0;
    selected_ = -1;
    buttonDown_ = tabHeld_ = reverse_ = insertMode_ = false;
    absolute_ = true;
    for (CBehaviorPoint& point : points_) point = CBehaviorPoint();
    linkParent_ = linkChild_ = -1;
    insertPosition_ = ruaPoint();
    planIndex_ = 0;
    indent_ = 0;
}

// ---------------------------------------------------------------------------
// The tree

int CBehaviorEditor::NewPoint(int parent) {
    // A parent of -1 asks for a point that hangs below nothing. An unusable or full parent is
    // refused before a slot is taken, so the AddChild call further down has room.
    if (parent != -1 && (!IsPoint(parent) || points_[parent].childCount >= CBehaviorPoint::kMaxChildren)) return -1;
    for (int i = 0; i < kPointCount; ++i) {
        // The lowest free slot is taken, so the first point of an empty tree gets index 0, where
        // the walks begin.
        if (points_[i].inUse) continue;
        points_[i] = CBehaviorPoint();
        points_[i].inUse = true;
        if (parent != -1) AddChild(parent, i);
        // The new point becomes the selected one, so the next point made from the mouse hangs
        // below it and a path grows click by click.
        selected_ = i;
        return i;
    }
    return -1;
}

int CBehaviorEditor::AddWaypointPoint(int parent, int waypoint) {
    const int i = NewPoint(parent);
    if (i == -1) return -1;
    points_[i].kind = CBehaviorPoint::eKind_Waypoint;
    // Just the id is stored; GetPointPosition looks the place up when asked, so the point follows
    // a waypoint that is moved.
    points_[i].waypoint = waypoint;
    return i;
}

int CBehaviorEditor::AddObjectPoint(int parent, int object) {
    const int i = NewPoint(parent);
    if (i == -1) return -1;
    points_[i].kind = CBehaviorPoint::eKind_Object;
    points_[i].object = object;
    return i;
}

int CBehaviorEditor::AddPositionPoint(int parent, int x, int y) {
    const int i = NewPoint(parent);
    if (i == -1) return -1;
    CBehaviorPoint& point = points_[i];
    // currentWaypoint_ decides how x and y are read: as an offset from that waypoint, or as map
    // coordinates when it is -1. Callers must set it and convert the coordinates first. For a
    // waypoint at (700, 800) and a map place of (750, 820) they pass (50, 20).
    if (currentWaypoint_ != -1) {
        point.kind = CBehaviorPoint::eKind_WaypointOffset;
        point.waypoint = currentWaypoint_;
    } else {
        point.kind = CBehaviorPoint::eKind_MapPoint;
    }
    point.position = ruaPoint(x, y);
    point.fuzzy = true;
    point.fuzzSize = CBehaviorPoint::kFuzzOnMaking;
    return i;
}

int CBehaviorEditor::InsertPoint(int parent, int child, int x, int y) {
    if (!IsPoint(child) || !Lists(parent, child)) return -1;
    // The search for a free slot comes before the link is cut, because a failure after RemoveChild
    // would leave the child and its subtree detached.
    bool freeSlot = false;
    for (const CBehaviorPoint& point : points_) freeSlot = freeSlot || !point.inUse;
    if (!freeSlot) return -1;
    // Once the child has left, the parent has room for the new point.
    RemoveChild(parent, child);
    // The new point is appended to the parent's list rather than put in the child's old place:
    // splitting the link to 3 in {3, 5} leaves {5, new}. That order is also the order of the
    // branches in the generated script.
    const int i = AddPositionPoint(parent, x, y);
    AddChild(i, child);
    return i;
}

void CBehaviorEditor::DeletePoint(int index) {
    if (!IsPoint(index)) return;
    // The copy keeps the list of children, which the next line wipes from the slot.
    const CBehaviorPoint gone = points_[index];
    points_[index] = CBehaviorPoint();
    for (int p = 0; p < kPointCount; ++p) {
        if (!Lists(p, index)) continue;
        // Taking the point out first frees its place in the parent's list before its children are
        // appended there. With 1 leading to 2 and 2 to 3, deleting 2 leaves 1 leading to 3 and
        // selects 1.
        RemoveChild(p, index);
        for (int c = 0; c < gone.childCount; ++c) AddChild(p, gone.children[c]);
        selected_ = p;
        return;
    }
    selected_ = -1;
}

bool CBehaviorEditor::Lists(int parent, int child) const {
    if (!IsPoint(parent)) return false;
    const CBehaviorPoint& p = points_[parent];
    for (int c = 0; c < p.childCount; ++c)
        if (p.children[c] == child) return true;
    return false;
}

bool CBehaviorEditor::AddChild(int point, int child) {
    if (!IsPoint(point)) return false;
    CBehaviorPoint& p = points_[point];
    // A full list is left as it was, and the caller learns of it from the result.
    if (p.childCount >= CBehaviorPoint::kMaxChildren) return false;
    p.children[p.childCount++] = child;
    return true;
}

void CBehaviorEditor::RemoveChild(int point, int child) {
    if (!IsPoint(point)) return;
    CBehaviorPoint& p = points_[point];
    for (int c = 0; c < p.childCount; ++c) {
        if (p.children[c] != child) continue;
        // The later children move down one place, which keeps their order: {4, 7, 9} without 7
        // becomes {4, 9}. The place freed at the end is zeroed, and a child that is not listed
        // changes nothing.
        for (int k = c + 1; k < p.childCount; ++k) p.children[k - 1] = p.children[k];
        p.children[--p.childCount] = 0;
        return;
    }
}

ruaPoint CBehaviorEditor::GetPointPosition(int index) const {
    // Just the range is checked here, not whether the slot is in use; an index outside the array
    // gives a default point.
    if (index < 0 || index >= kPointCount) return ruaPoint();
    const CBehaviorPoint& point = points_[index];
    switch (point.kind) {
    case CBehaviorPoint::eKind_Waypoint: return CWaypoints::GetInstance().GetPoint(point.waypoint);
    case CBehaviorPoint::eKind_WaypointOffset:
        return CWaypoints::GetInstance().GetPoint(point.waypoint) + point.position;
    // An object point stores no place of its own. Two calls may give different cells, so code that
    // needs one consistent place must keep the result, as the link search and the drawing do.
    case CBehaviorPoint::eKind_Object: {
        ruaPoint cell;
        CContentMap::GetInstance().FindRandomCellOfObject(&cell, point.object);
        return cell;
    }
    default: return point.position;
    }
}

int CBehaviorEditor::FindPointAt(int x, int y) const {
    for (int i = 0; i < kPointCount; ++i) {
        if (!points_[i].inUse) continue;
        const ruaPoint p = GetPointPosition(i);
        // The comparison is strict: 19 pixels away is a hit, 20 is not. Where points overlap, the
        // lowest index wins.
        if (std::abs(p.x - x) < kPickDistance && std::abs(p.y - y) < kPickDistance) return i;
    }
    return -1;
}

void CBehaviorEditor::MovePoint(int index, int x, int y) {
    if (!IsPoint(index)) return;
    CBehaviorPoint& point = points_[index];
    if (point.kind == CBehaviorPoint::eKind_WaypointOffset) {
        // The nearest waypoint is looked up anew on each move, so the point can change its base
        // during a drag; the offset is recomputed with it to keep the point under the mouse. With
        // no waypoint found, the point stays as it was.
        const int nearest = CWaypoints::GetInstance().FindNearest(x, y);
        if (nearest == -1) return;
        point.waypoint = nearest;
        point.position = ruaPoint(x, y) - CWaypoints::GetInstance().GetPoint(nearest);
    } else if (point.kind == CBehaviorPoint::eKind_MapPoint) {
        point.position = ruaPoint(x, y);
    }
}

// Finds the point standing for a waypoint itself; points merely offset from that waypoint do not
// count.
bool CBehaviorEditor::SelectWaypointPoint(int waypoint) {
    for (int i = 0; i < kPointCount; ++i) {
        const CBehaviorPoint& point = points_[i];
        if (point.inUse && point.kind == CBehaviorPoint::eKind_Waypoint && point.waypoint == waypoint) {
            selected_ = i;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Plans

CBehaviorPlan CBehaviorEditor::GetSelections() const {
    CBehaviorPlan plan;
    plan.kind = planKind_;
    StoreSelections(plan);
    return plan;
}

// The kind is left out on purpose of the copy: OnChar uses this to update an existing plan, whose
// kind therefore stays fixed while its fields change. GetSelections adds the kind for a new plan.
void CBehaviorEditor::StoreSelections(CBehaviorPlan& plan) const {
    plan.bodyPosition = bodyPosition_;
    plan.item = item_;
    plan.direction = direction_;
    plan.headDirection = headDirection_;
    plan.skill = skill_;
    plan.sound = sound_;
    plan.duration = duration_;
}

bool CBehaviorEditor::IsFlagged(int field) const { return (flags_ & field) != 0; }

// The flags say which fields a kind uses. They decide both which keys have an effect and which
// rows Draw shows.
void CBehaviorEditor::SetFieldFlags(int kind) { flags_ = ScriptForm::GetStepForm(kind).fields; }

bool CBehaviorEditor::AddPlan(int point) {
    if (!IsPoint(point)) return false;
    CBehaviorPoint& p = points_[point];
    // A full list refuses the plan; otherwise it goes to the end, whatever plan is selected.
    if (p.planCount >= CBehaviorPoint::kMaxPlans) return false;
    p.plans[p.planCount++] = GetSelections();
    return true;
}

void CBehaviorEditor::ErasePlan(int point, int index) {
    if (!IsPoint(point)) return;
    CBehaviorPoint& p = points_[point];
    if (index < 0 || index >= p.planCount) return;
    // The later plans close the gap in order, and the place freed at the end is reset to a default
    // plan.
    for (int k = index + 1; k < p.planCount; ++k) p.plans[k - 1] = p.plans[k];
    p.plans[--p.planCount] = CBehaviorPlan();
}

void CBehaviorEditor::MovePlanUp(int point, int& index) {
    if (!IsPoint(point)) return;
    CBehaviorPoint& p = points_[point];
    if (index <= 0 || index >= p.planCount) return;
    std::swap(p.plans[index], p.plans[index - 1]);
    // index is a reference and moves with the swapped plan, so the cursor stays on the plan being
    // carried.
    --index;
}

void CBehaviorEditor::MovePlanDown(int point, int& index) {
    if (!IsPoint(point)) return;
    CBehaviorPoint& p = points_[point];
    // The last plan has no neighbour below. With an empty list the bound is -1, so index 0 is
    // refused as well.
    if (index < 0 || index >= p.planCount - 1) return;
    std::swap(p.plans[index], p.plans[index + 1]);
    ++index;
}

void CBehaviorEditor::LoadSelectedPlan() {
    if (!IsPoint(selected_)) return;
    const CBehaviorPoint& p = points_[selected_];
    // With no plan at the cursor, the selections keep their present values.
    if (planIndex_ < 0 || planIndex_ >= p.planCount) return;
    const CBehaviorPlan& plan = p.plans[planIndex_];
    bodyPosition_ = plan.bodyPosition;
    item_ = plan.item;
    direction_ = plan.direction;
    headDirection_ = plan.headDirection;
    skill_ = plan.skill;
    sound_ = plan.sound;
    duration_ = plan.duration;
    // The flags follow the loaded plan, but planKind_ does not, so 'p' and 'i' go on from the kind
    // last picked.
    SetFieldFlags(plan.kind);
}

// ---------------------------------------------------------------------------
// Input

// One character's edit; false when the selections must not go into the
// selected plan afterwards.
bool CBehaviorEditor::EditChar(uint8_t ch, CBehaviorPoint* point) {
    switch (ch) {
    // Drawing and code generation halve the size, so a step of 2 moves each edge by one pixel: a
    // width of 20 becomes 22, and its half goes from 10 to 11.
    case '-': if (point) point->fuzzSize.x -= 2; break;
    case '=': if (point) point->fuzzSize.x += 2; break;
    case '[': if (point) point->fuzzSize.y -= 2; break;
    case ']': if (point) point->fuzzSize.y += 2; break;
    case '0': if (point) point->fuzzy = !point->fuzzy; break;
    case 'a': absolute_ = !absolute_; break;
    case 'p':
        planKind_ += reverse_ ? -1 : 1;
        // One step past either end wraps to the other end. Cycle is not used here because it
        // counts from 0 and the kinds start at 1.
        if (planKind_ > kLastKind) planKind_ = kFirstKind;
        if (planKind_ < kFirstKind) planKind_ = kLastKind;
        SetFieldFlags(planKind_);
        break;
    case 'b': if (IsFlagged(eField_Body)) bodyPosition_ = Cycle(bodyPosition_, kBodyCycle, reverse_); break;
    case 'c': if (IsFlagged(eField_Item)) item_ = Cycle(item_, kItemCycle, reverse_); break;
    case 'd': if (IsFlagged(eField_Direction)) direction_ = Cycle(direction_, kDirectionCycle, reverse_); break;
    case 'h': if (IsFlagged(eField_Direction)) headDirection_ = Cycle(headDirection_, kHeadCycle, reverse_); break;
    case 's':
        // This key serves two fields; a kind flagged for both would change its skill.
        if (IsFlagged(eField_Skill)) skill_ = Cycle(skill_, kSkillCycle, reverse_);
        else if (IsFlagged(eField_Sound)) sound_ = Cycle(sound_, kSoundCycle, reverse_);
        break;
    case 't': if (IsFlagged(eField_Duration)) duration_ = Cycle(duration_, kDurationCycle, reverse_); break;
    case 'i':
        // The go kind is not inserted as a plan; WritePoint already writes a PlanToGo call for the
        // point itself.
        if (point && planKind_ != kGoKind) AddPlan(selected_);
        break;
    case 'e':
        if (point && point->planCount > 0) {
            ErasePlan(selected_, planIndex_);
            // With plans A, B and C and the cursor on B, the cursor steps back to A. On A it stays
            // at 0, where B has moved in.
            if (planIndex_ > 0) --planIndex_;
            // The neighbour now at the index is what the selections show; it
            // is not overwritten with the erased plan's fields.
            LoadSelectedPlan();
            return false;
        }
        break;
    default: break;
    }
    return true;
}

bool CBehaviorEditor::OnChar(uint8_t ch) {
    CBehaviorPoint* point = IsPoint(selected_) ? &points_[selected_] : nullptr;
    // planCount is compared after the edit, so a plan just inserted by 'i' counts. Without a
    // selected plan the key still changes the selections, ready for the next insertion.
    if (EditChar(ch, point) && point && planIndex_ >= 0 && planIndex_ < point->planCount)
        StoreSelections(point->plans[planIndex_]);
    return true;
}

bool CBehaviorEditor::OnKeyDown(int key) {
    const bool selected = IsPoint(selected_);
    switch (key) {
    // Tab has two roles: tabHeld_ makes the mouse edit points and the cursor keys carry plans, and
    // reverse_ turns the letter cycles backwards.
    case ruaKey_Tab: tabHeld_ = reverse_ = true; return true;
    case ruaKey_Up:
        if (!selected) return true;
        if (tabHeld_) {
            MovePlanUp(selected_, planIndex_);
        } else if (planIndex_ > 0) {
            --planIndex_;
            LoadSelectedPlan();
        }
        return true;
    case ruaKey_Down:
        if (!selected) return true;
        if (tabHeld_) {
            // With Tab the plan itself moves; without it just the cursor does, and the fields of
            // the plan it reaches are loaded.
            MovePlanDown(selected_, planIndex_);
        } else if (planIndex_ < points_[selected_].planCount - 1) {
            ++planIndex_;
            LoadSelectedPlan();
        }
        return true;
    case ruaKey_Insert: insertMode_ = !insertMode_; return true;
    case ruaKey_Delete:
        if (selected) DeletePoint(selected_);
        return true;
    // The name is fixed, so each press writes to Behavior_Test.cpp in the current folder.
    case eToolKey_F4: GenerateCode("Test"); return true;
    default: return false;
    }
}

bool CBehaviorEditor::OnKeyUp(int key) {
    if (key != ruaKey_Tab) return false;
    tabHeld_ = reverse_ = false;
    return true;
}

// The link was found on an earlier mouse move, and the tree may have changed since. Checking that
// the parent still lists the child keeps a stale pair from being drawn or split.
bool CBehaviorEditor::HasLink() const { return IsPoint(linkChild_) && Lists(linkParent_, linkChild_); }

bool CBehaviorEditor::OnMouseDown(int x, int y) {
    // The button is recorded before the Tab test, so pressing Tab while the button is already down
    // still starts a drag.
    buttonDown_ = true;
    if (!tabHeld_) return false;
    // Mouse positions are relative to the view: with the camera at (300, 400), a press at (450,
    // 260) means (750, 660) on the map. The tests below run from waypoint to point, object, link
    // and open ground, and the first match ends the search.
    const ruaPoint w = ruaPoint(x, y) + CCamera::GetInstance().GetPosition();
    CWaypoints& waypoints = CWaypoints::GetInstance();
    CContentMap& map = CContentMap::GetInstance();

    const int waypoint = waypoints.HitTest(w.x, w.y);
    if (waypoint != -1) {
        // The first press on a waypoint makes it the current one. A second press selects the point
        // that stands for it, or adds one below the selected point if there is none.
        if (waypoint == currentWaypoint_) {
            if (!SelectWaypointPoint(waypoint)) AddWaypointPoint(selected_, waypoint);
        } else {
            currentWaypoint_ = waypoint;
            currentObject_ = 0;
        }
        return true;
    }
    const int point = FindPointAt(w.x, w.y);
    if (point != -1) {
        selected_ = point;
        return true;
    }
    const int object = map.GetObject(w.x, w.y);
    if (object != 0) {
        ruaPoint cell;
        map.FindRandomCellOfObject(&cell, object);
        // A cell of (0, 0) is taken to mean that no cell was found. No point is added then, but
        // the press still counts as handled.
        if (cell != ruaPoint(0, 0)) {
            currentObject_ = object;
            currentWaypoint_ = -1;
            AddObjectPoint(selected_, object);
        }
        return true;
    }
    if (insertMode_ && HasLink()) {
        // The new point lands at the place on the link remembered from the last mouse move, not
        // under the press. It is measured from the nearest waypoint whatever absolute_ says.
        currentWaypoint_ = waypoints.FindNearest(w.x, w.y);
        // Without a waypoint to measure from, the new point is a map point.
        const ruaPoint at = currentWaypoint_ == -1 ? insertPosition_
                                                   : insertPosition_ - waypoints.GetPoint(currentWaypoint_);
        InsertPoint(linkParent_, linkChild_, at.x, at.y);
        return true;
    }
    // Blocked ground takes no new point, and the press is then reported as not handled.
    if (!map.IsBlocked(w.x, w.y)) {
        if (absolute_) {
            // Clearing the current waypoint is what makes AddPositionPoint treat the coordinates
            // as a map point.
            currentWaypoint_ = -1;
            AddPositionPoint(selected_, w.x, w.y);
            return true;
        }
        currentWaypoint_ = waypoints.FindNearest(w.x, w.y);
        if (currentWaypoint_ == -1) return false;
        const ruaPoint offset = w - waypoints.GetPoint(currentWaypoint_);
        AddPositionPoint(selected_, offset.x, offset.y);
        return true;
    }
    return false;
}

bool CBehaviorEditor::OnMouseUp(int, int) {
    buttonDown_ = false;
    return false;
}

bool CBehaviorEditor::OnMouseMove(int x, int y) {
    const ruaPoint w = ruaPoint(x, y) + CCamera::GetInstance().GetPosition();
    // A drag takes precedence, so the link search rests while a point is being moved.
    if (tabHeld_ && buttonDown_ && IsPoint(selected_)) {
        MovePoint(selected_, w.x, w.y);
        return true;
    }
    if (insertMode_) FindNearestLink(w.x, w.y);
    return false;
}

// ---------------------------------------------------------------------------
// The link search

void CBehaviorEditor::FindNearestLink(int x, int y) {
    // Clearing the pair first means that HasLink is false when nothing lies within reach.
    linkParent_ = linkChild_ = -1;
    // The limit is squared and strict: 24 pixels gives 576 and counts, 25 gives 625 and does not.
    // best is passed by reference, so the whole walk competes for one nearest link.
    int64_t best = kLinkReach;
    Walk walk;
    if (walk.Enter(points_, 0, 0)) FindNearestLink(0, GetPointPosition(0), ruaPoint(x, y), best, walk, 0);
}

void CBehaviorEditor::FindNearestLink(int index, ruaPoint p, ruaPoint w, int64_t& best, Walk& walk, int depth) {
    const CBehaviorPoint& point = points_[index];
    for (int k = 0; k < point.childCount; ++k) {
        const int child = point.children[k];
        if (!walk.Enter(points_, child, depth + 1)) continue;
        const ruaPoint c = GetPointPosition(child);
        const float dx = static_cast<float>(c.x - p.x), dy = static_cast<float>(c.y - p.y);
        const float length2 = dx * dx + dy * dy;
        // Two points at the same place have no direction, and the division would be by zero. The
        // link is skipped, but the subtree below it is still searched.
        if (length2 > 0.0f) {
            // t is where the mouse falls along the link, 0 at the parent and 1 at the child. From
            // (0, 0) to (100, 0) with the mouse at (25, 10), t is 0.25, the foot is (25, 0) and
            // the squared distance is 100. Places beyond either end are not considered.
            const float t = ((w.x - p.x) * dx + (w.y - p.y) * dy) / length2;
            if (t > 0.0f && t < 1.0f) {
                const ruaPoint q(p.x + static_cast<int>(std::trunc(t * dx)), p.y + static_cast<int>(std::trunc(t * dy)));
                const int64_t ex = w.x - q.x, ey = w.y - q.y;
                const int64_t d = ex * ex + ey * ey;
                if (d < best) {
                    best = d;
                    linkParent_ = index;
                    linkChild_ = child;
                    insertPosition_ = q;
                }
            }
        }
        // The child's position is handed on instead of being looked up again, so an object point
        // stays in one place for the links on both sides of it.
        FindNearestLink(child, c, w, best, walk, depth + 1);
    }
}

// ---------------------------------------------------------------------------
// Drawing

void CBehaviorEditor::DrawPointTree(int index, ruaPoint p, ruaPoint camera, Walk& walk, int depth) const {
    ruaDisplay* display = ruaDisplay::Get();
    const CBehaviorPoint& point = points_[index];
    const ruaPoint s = p - camera;
    // The fuzzy area is filled before the marker, which would otherwise be covered by it.
    if (point.fuzzy) display->FillRect(Around(s, point.fuzzSize.x / 2, point.fuzzSize.y / 2), kFuzzArea);
    display->FillRect(Around(s, 4, 4), index == selected_ ? kSelectedMarker : kMarker);
    if (point.kind == CBehaviorPoint::eKind_WaypointOffset) {
        const ruaPoint to = CWaypoints::GetInstance().GetPoint(point.waypoint) - camera;
        display->DrawLine(s.x, s.y, to.x, to.y, kOffsetLine);
    }
    for (int k = 0; k < point.childCount; ++k) {
        const int child = point.children[k];
        if (!walk.Enter(points_, child, depth + 1)) continue;
        // One position per frame, so an object point's line meets its marker.
        const ruaPoint c = GetPointPosition(child);
        // The line is drawn before the recursion, so the child's marker lies over its end.
        display->DrawLine(s.x, s.y, c.x - camera.x, c.y - camera.y, ruaColorBlack);
        DrawPointTree(child, c, camera, walk, depth + 1);
    }
}

void CBehaviorEditor::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    CContentMap::GetInstance().DrawDebug(true, false, true, false, false, 0.5f);
    CWaypointEditor::GetInstance().DrawWaypoints();
    if (currentWaypoint_ != -1)
        display->FillRect(Around(CWaypoints::GetInstance().GetPoint(currentWaypoint_) - camera, 6, 6), 0.0f, 0.75f,
                          0.0f, 1.0f);
    // The black square shows where the link would be split.
    if (HasLink()) display->FillRect(Around(insertPosition_ - camera, 4, 4), ruaColorBlack);
    Walk walk;
    if (walk.Enter(points_, 0, 0)) DrawPointTree(0, GetPointPosition(0), camera, walk, 0);

    int y = kTextTop;
    for (const char* line : kKeyLines) {
        DrawToolText(line, kLeftColumn, y);
        y += kLine;
    }
    y += kLine;  // the last key line's advance plus one more: 32 lower
    DrawToolText("PLANS AT SELECTED POINT", kLeftColumn, y);
    if (IsPoint(selected_)) {
        const CBehaviorPoint& point = points_[selected_];
        // The heading stands at 428, so the first plan is at 444 and the key help below moves down
        // with the length of the list.
        for (int i = 0; i < point.planCount; ++i) {
            y += kLine;
            char line[64];
            std::snprintf(line, sizeof line, "%s%s", i == planIndex_ ? "!! " : "  ",
                          ScriptForm::GetStepForm(point.plans[i].kind).name);
            DrawToolText(line, kLeftColumn, y);
        }
    }
    y += 2 * kLine;
    for (const char* line : kPlanKeyLines) {
        DrawToolText(line, kLeftColumn, y);
        y += kLine;
    }

    y = kTextTop;
    DrawToolText("CURRENT SELECTIONS", kRightColumn, y);
    y += kLine;
    DrawToolTextNamed("P:lan Type: %s", EditorNames::PlanKind(planKind_), planKind_, kRightColumn, y);
    y += kLine;  // one line left empty
    struct Field {
        int flag;
        const char* format;
        const char* name;
        int id;
    };
    const Field fields[] = {
        {eField_Body, "B:ody Position: %s", EditorNames::BodyPosition(bodyPosition_), bodyPosition_},
        {eField_Item, "C:arried Item: %s", EditorNames::Item(item_), item_},
        {eField_Direction, "D:irection: %s", EditorNames::Direction(direction_), direction_},
        {eField_Direction, "H:ead direction: %s", EditorNames::HeadDirection(headDirection_), headDirection_},
        {eField_Skill, "S:kill: %s", EditorNames::Skill(skill_), skill_},
        {eField_Sound, "S:ound: %s", EditorNames::SoundLabel(sound_), sound_},
    };
    // Rows of unused fields take no space, so the lines below move up. With just body and duration
    // flagged, they stand at 364 and 380.
    for (const Field& field : fields) {
        if (!IsFlagged(field.flag)) continue;
        y += kLine;
        DrawToolTextNamed(field.format, field.name, field.id, kRightColumn, y);
    }
    if (IsFlagged(eField_Duration)) {
        y += kLine;
        char line[48];
        std::snprintf(line, sizeof line, "T:ime duration: %d", duration_);
        DrawToolText(line, kRightColumn, y);
    }
    y += kLine;  // one line empty
    if (currentObject_ != 0) {
        y += kLine;
        DrawToolTextNamed("Object: %s", EditorNames::Object(currentObject_), currentObject_, kRightColumn, y);
    }
    y += kLine;  // one line empty
    if (currentWaypoint_ != -1) {
        y += kLine;
        DrawToolTextNamed("Waypoint: %s", EditorNames::Waypoint(currentWaypoint_), currentWaypoint_, kRightColumn, y);
    }
    y += kLine;
    DrawToolTextNamed("Insert mode: %s", EditorNames::OnOff(insertMode_), 0, kRightColumn, y);
    y += kLine;
    DrawToolTextNamed("Absolute coords: %s", EditorNames::OnOff(absolute_), 0, kRightColumn, y);
    // The notice is drawn last, so it lies over the rest.
    notice_.Draw();
}
