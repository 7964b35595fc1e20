#pragma once
// The names the developer tools show on screen and write into generated
// source, by id. Every lookup is range-checked: an id without a name gives
// nullptr, which the screen shows as "(n)" (ShowName) and generated code
// writes as the number itself.
#include <cstddef>

namespace EditorNames {

// The behaviour editor's plan kinds 0-21, from the behaviour script form.
const char* PlanKind(int kind);

// SkillId 0-4.
const char* Skill(int id);
const char* SkillEnum(int id);
// BodyPosition 0-16.
const char* BodyPosition(int id);
const char* BodyPositionEnum(int id);
// Carried items 0-49; 50-102 have no name.
const char* Item(int id);
const char* ItemEnum(int id);
// Direction 0-7.
const char* Direction(int id);
const char* DirectionEnum(int id);
// HeadDirection 0-6; 7 has no name.
const char* HeadDirection(int id);
const char* HeadDirectionEnum(int id);
// The behaviour editor's labels of SoundId 0-102 (from 20 on they differ
// from the bank's enumeration names of the same ids).
const char* SoundLabel(int id);
// The sound bank's enumeration name of SoundId 0-146.
const char* SoundEnum(int id);

// The content map editor's modes 0-3.
const char* EditMode(int mode);
// MaterialId 0-7, ObjectId 0-51: the content map's own names.
const char* Material(int id);
const char* Object(int id);
const char* ObjectEnum(int id);
// HotspotId 0-40.
const char* Hotspot(int id);
// RedirectorId 0-1.
const char* Redirector(int id);
// WaypointId 0-4.
const char* Waypoint(int id);
const char* WaypointEnum(int id);

// The switch words: the content map editor's flags and the behaviour
// editor's modes.
const char* YesNo(bool on);
const char* OnOff(bool on);

constexpr int kSkillCount = 5;
constexpr int kBodyPositionCount = 17;
constexpr int kItemCount = 50;
constexpr int kDirectionCount = 8;
constexpr int kHeadDirectionCount = 7;
constexpr int kSoundLabelCount = 103;
constexpr int kEditModeCount = 4;
constexpr int kHotspotCount = 41;

// What the screen shows for an id: its name, or "(n)" written into buffer
// when it has none. Returns name or buffer.
const char* ShowName(const char* name, int id, char* buffer, size_t size);

}  // namespace EditorNames
