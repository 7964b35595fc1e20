/*
 * Turns the ids of skills, items, sounds, map objects and the like into fixed text for the tool
 * screens and for generated source. Lookup reads the tables kept here, where an entry's position
 * is its id; the other names come from the script form, the sound bank, the content map, the
 * redirectors and the waypoints. A table of shown names and its partner of enumeration names must
 * therefore keep the same order. A nullptr result means the id has no name, and ShowName then
 * turns it into a bracketed number. Nothing here holds changing state.
 */
#include "tools/editor_names.h"

#include <cstdio>

#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/behaviours/script_form.h"
#include "sim/world/content_map.h"
#include "sim/world/redirectors.h"
#include "sim/world/waypoints.h"

namespace EditorNames {
namespace {

// Taking the array by reference lets N come from the table itself, so the bound follows the
// declared size; a plain pointer parameter would lose it. With kSkills, N is 5: id 4 gives
// "Construction", while 5 and -1 give nullptr.
template <size_t N>
const char* Lookup(const char* const (&table)[N], int id) {
    // The sign is tested first, so the cast to size_t only ever sees ids of 0 and up.
    return id >= 0 && static_cast<size_t>(id) < N ? table[id] : nullptr;
}

// The declared size guards one side only: an extra name fails to compile, but a missing one leaves
// a nullptr at the end, which Lookup hands out as "no name". This holds for each table below.
const char* const kSkills[kSkillCount] = {"Farming", "Breeding", "Healing", "Research", "Construction"};
// Index for index the same as kSkills: id 2 is "Healing" there and "eSkill_Healing" here. A new
// skill has to go into both at the same place.
const char* const kSkillEnums[kSkillCount] = {"eSkill_Farming", "eSkill_Breeding", "eSkill_Healing",
                                              "eSkill_Research", "eSkill_Construction"};

// The four pointing poses take 10 to 13 and the two reaching poses 14 and 15, so inserting a pose
// before them would rename those ids.
const char* const kBodyPositions[kBodyPositionCount] = {
    "Upright",    "Bent",       "Sitting",    "Working",    "Hidden",    "Still",
    "Climbing",   "Diving",     "Jumping",    "Lying",      "PointingNE", "PointingSE",
    "PointingSW", "PointingNW", "ReachingN",  "ReachingS",  "Watching",
};
// Follows the order of kBodyPositions; id 16 is the last in both, "Watching" and
// "eBodyPosition_Watching".
const char* const kBodyPositionEnums[kBodyPositionCount] = {
    "eBodyPosition_Upright",    "eBodyPosition_Bent",       "eBodyPosition_Sitting",
    "eBodyPosition_Working",    "eBodyPosition_Hidden",     "eBodyPosition_Still",
    "eBodyPosition_Climbing",   "eBodyPosition_Diving",     "eBodyPosition_Jumping",
    "eBodyPosition_Lying",      "eBodyPosition_PointingNE", "eBodyPosition_PointingSE",
    "eBodyPosition_PointingSW", "eBodyPosition_PointingNW", "eBodyPosition_ReachingN",
    "eBodyPosition_ReachingS",  "eBodyPosition_Watching",
};

// Shown names may contain blanks, as "Magic Fish" for 12, where the enumeration name is
// "eCarrying_MagicFish". One cannot be made from the other by adding the prefix, hence two tables.
const char* const kItems[kItemCount] = {
    "Berries", "Rocks", "Feathers", "Baby", "Wood", "Laundry", "Crops", "Flowers", "Fish", "Crab",
    "Water", "Body", "Magic Fish", "Shroom", "Rare Shroom", "Kindling", "Coconut", "Empty Bowl", "Tool", "Pot",
    "Full Pot", "Herbs", "Speartips", "Bounty", "Lab Equip 1", "Lab Equip 2",
    "Alchemy Lab Piece 1", "Alchemy Lab Piece 2", "Alchemy Lab Piece 3", "Alchemy Lab Piece 4",
    "Alchemy Lab Piece 5",
    "Herb 1", "Herb 2", "Herb 3", "Herb 4", "Herb 5", "Herb 6", "Herb 7",
    "Banana", "Mango", "Papaya", "Honey", "Smoking Stick", "Bowl Of Junk", "Key 1", "Key 2", "Key 3",
    "Shark Charmer Vial", "Leaves", "Giant Pearl",
};
// Items 24 and 25 are written with the blank they have always had.
const char* const kItemEnums[kItemCount] = {
    "eCarrying_Berries", "eCarrying_Rocks", "eCarrying_Feathers", "eCarrying_Baby", "eCarrying_Wood",
    "eCarrying_Laundry", "eCarrying_Crops", "eCarrying_Flowers", "eCarrying_Fish", "eCarrying_Crab",
    "eCarrying_Water", "eCarrying_Body", "eCarrying_MagicFish", "eCarrying_Shroom", "eCarrying_RareShroom",
    "eCarrying_Kindling", "eCarrying_Coconut", "eCarrying_EmptyBowl", "eCarrying_Tool", "eCarrying_Pot",
    "eCarrying_FullPot", "eCarrying_Herbs", "eCarrying_Speartips", "eCarrying_Bounty",
    "eCarrying_LabEquip 1", "eCarrying_LabEquip 2",
    "eCarrying_AlchemyLabPiece1", "eCarrying_AlchemyLabPiece2", "eCarrying_AlchemyLabPiece3",
    "eCarrying_AlchemyLabPiece4", "eCarrying_AlchemyLabPiece5",
    "eCarrying_Herb1", "eCarrying_Herb2", "eCarrying_Herb3", "eCarrying_Herb4", "eCarrying_Herb5",
    "eCarrying_Herb6", "eCarrying_Herb7",
    "eCarrying_Banana", "eCarrying_Mango", "eCarrying_Papaya", "eCarrying_Honey", "eCarrying_SmokingStick",
    "eCarrying_BowlOfJunk", "eCarrying_Key1", "eCarrying_Key2", "eCarrying_Key3",
    "eCarrying_SharkCharmerVial", "eCarrying_Leaves", "eCarrying_GiantPearl",
};

// The diagonals come first, 0 to 3, then North 4, East 5, South 6 and West 7. Ids do not run round
// the compass, so adding 1 to an id is not a turn by one step.
const char* const kDirections[kDirectionCount] = {"Northeast", "Southeast", "Southwest", "Northwest",
                                                  "North",     "East",      "South",     "West"};
const char* const kDirectionEnums[kDirectionCount] = {
    "eDirection_Northeast", "eDirection_Southeast", "eDirection_Southwest", "eDirection_Northwest",
    "eDirection_North",     "eDirection_East",      "eDirection_South",     "eDirection_West"};

// Ids 0 to 3 agree with kDirections, but from 4 on they part: 4 is "SouthSoutheast" here and
// "North" there. A head direction must not be looked up in the other table.
const char* const kHeadDirections[kHeadDirectionCount] = {"Northeast",      "Southeast", "Southwest",     "Northwest",
                                                          "SouthSoutheast", "South",     "SouthSouthwest"};
const char* const kHeadDirectionEnums[kHeadDirectionCount] = {
    "eHeadDirection_Northeast",      "eHeadDirection_Southeast", "eHeadDirection_Southwest",
    "eHeadDirection_Northwest",      "eHeadDirection_SouthSoutheast", "eHeadDirection_South",
    "eHeadDirection_SouthSouthwest"};

// The number inside a label is no guide to its id: the men's labels start at "Ohman2", which is id
// 45, and "Bongo4" is id 72. Count positions when editing this list.
const char* const kSoundLabels[kSoundLabelCount] = {
    "Babygurgle2", "Beaker", "BIRD1", "Bird1b", "BIRD2", "Bird2b", "Bird3", "Bird4", "Bird5b", "Bird6",
    "Bird7", "Bush3", "Chimeslow", "Chiselloop", "Cough1", "Cough2", "Cough3", "FemaleSneeze", "FemaleCough",
    "Creek", "Dirt", "DirtCrunch2", "Drip", "Femaleno1", "Femaleno2", "Fire", "Hammerwoodloop", "Kiss",
    "Maleno1", "Maleno3", "Menubutton3", "Msg_gratz", "OCEAN",
    "Ohkid1", "Ohkid2", "Ohkid3", "Ohkid4", "Ohkid5", "Ohkid6", "Ohkid7", "Ohkid8", "Ohkid9", "Ohkid10",
    "Ohkid11", "Ohkid12",
    "Ohman2", "Ohman3", "Ohman4", "Ohman5", "Ohman6", "Ohman7", "Ohman8", "Ohman9", "Ohman10", "Ohman11",
    "Ohman12",
    "Ohwoman1", "Ohwoman2", "Ohwoman3", "Ohwoman4", "Ohwoman5", "Ohwoman6", "Ohwoman7", "Ohwoman8",
    "Splash1", "Spray", "Stoneb", "Wind", "TinyChime", "BongoHollow", "BongoFlick", "Gong", "Bongo4",
    "Bongo5", "Bongo6", "Bongo7", "Bongo8", "Tap", "LowDrum", "Angel", "Testtube", "SparkleWeld", "Parrots",
    "FireWhoosh", "TearingBranches", "Scraping", "Eating", "Drinking", "Whistling", "Sweeping", "Crowds",
    "Chimes1", "Chimes2", "Giggles", "Digging1", "Digging2", "Carving1", "Carving2", "Gong2", "Cooking",
    "ChimesLow2", "ChimesTiny2", "ChimesMysterious",
};

const char* const kEditModes[kEditModeCount] = {"Select", "Edit", "Edit Layer", "Erase"};

// Id 0 has the real name "None", so it does not give nullptr. The herbs are split, "Herb1" to
// "Herb5" at 8 to 12 and "Herb6" and "Herb7" at 30 and 31, so no single offset leads from herb
// number to id.
const char* const kHotspots[kHotspotCount] = {
    "None", "Fireplace", "Bath", "Firewood", "Kindling", "Vines", "Broken Lift", "Rain Lift Platform",
    "Herb1", "Herb2", "Herb3", "Herb4", "Herb5", "Alchemy Pot", "Alchemy Table", "Foodbin", "Amphitheatre",
    "Bee Hive", "Broken Statue", "Statue Path", "Research", "House 1 Site", "House 2 Site", "House 3 Site",
    "Fruit Tree", "Sun Disk", "Ruins", "Key Jump", "Clothing Hut Site", "Hospital Site", "Herb6", "Herb7",
    "Love Shack", "Diving Platform", "Roster of Dead", "Chalkboard", "Burned Torch", "Path Top",
    "Natural Spring", "Hospital Lab", "Cliff tree",
};

// Sized by CWaypoints::kCount, so raising that count without adding a name here leaves the new id
// with a nullptr.
const char* const kWaypointEnums[CWaypoints::kCount] = {"eWaypoint_VillageCenter", "eWaypoint_Test1",
                                                        "eWaypoint_Test2", "eWaypoint_Test3",
                                                        "eWaypoint_RainLift"};

}  // namespace

const char* PlanKind(int kind) {
    // The range test comes first and stops the evaluation, so GetStepForm is never called with a
    // kind outside its range.
    return kind >= 0 && kind < ScriptForm::kStepKindCount ? ScriptForm::GetStepForm(kind).name : nullptr;
}

const char* Skill(int id) { return Lookup(kSkills, id); }
const char* SkillEnum(int id) { return Lookup(kSkillEnums, id); }
const char* BodyPosition(int id) { return Lookup(kBodyPositions, id); }
const char* BodyPositionEnum(int id) { return Lookup(kBodyPositionEnums, id); }
const char* Item(int id) { return Lookup(kItems, id); }
const char* ItemEnum(int id) { return Lookup(kItemEnums, id); }
const char* Direction(int id) { return Lookup(kDirections, id); }
const char* DirectionEnum(int id) { return Lookup(kDirectionEnums, id); }
const char* HeadDirection(int id) { return Lookup(kHeadDirections, id); }
const char* HeadDirectionEnum(int id) { return Lookup(kHeadDirectionEnums, id); }
const char* SoundLabel(int id) { return Lookup(kSoundLabels, id); }
// Bounded by the bank's own count, not by kSoundLabelCount. Id 120 has no label, so SoundLabel
// gives nullptr, yet it still gets its enumeration name here.
const char* SoundEnum(int id) { return id >= 0 && id < kSoundCount ? CSoundBank::GetName(id) : nullptr; }

const char* EditMode(int mode) { return Lookup(kEditModes, mode); }
// The id is passed on untested, as in Object and ObjectEnum, so the answer for an id out of range
// is decided by the content map's function.
const char* Material(int id) { return GetMaterialName(id); }
const char* Object(int id) { return GetObjectName(id); }
const char* ObjectEnum(int id) { return GetObjectEnumName(id); }
const char* Hotspot(int id) { return Lookup(kHotspots, id); }
const char* Redirector(int id) { return id >= 0 && id < CRedirectors::kCount ? CRedirectors::GetName(id) : nullptr; }
// The name comes from CWaypoints, while WaypointEnum reads the table above; a renamed waypoint has
// to be changed in both places.
const char* Waypoint(int id) { return id >= 0 && id < CWaypoints::kCount ? CWaypoints::GetName(id) : nullptr; }
const char* WaypointEnum(int id) { return Lookup(kWaypointEnums, id); }

const char* YesNo(bool on) { return on ? "yes" : "no"; }
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// A given name is returned as it is and the buffer stays untouched. Otherwise the result points
// into the caller's buffer, so it lasts only as long as that buffer and changes when the buffer is
// used for another id.
const char* ShowName(const char* name, int id, char* buffer, size_t size) {
    if (name) return name;
    // Without room to write, the result is an empty string, never nullptr, so it can go straight
    // to a text call.
    if (!buffer || size == 0) return "";
    // Cuts the text to fit and still ends it with a zero: id 50 needs 5 bytes for "(50)", and a
    // buffer of 4 would hold "(50".
    std::snprintf(buffer, size, "(%d)", id);
    return buffer;
}

}  // namespace EditorNames
