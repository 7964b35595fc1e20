/*
 * Turns numeric material and object ids into text through three constant tables and three lookup
 * functions. Each function checks the id against its table's count before indexing, so an id out
 * of range gives a null pointer and callers have to test for it. Objects have two parallel tables,
 * one with display names and one with enumerator spellings. The strings are literals with static
 * lifetime, so a returned pointer stays valid and must not be freed.
 */
#include "sim/world/content_map.h"

// Shown by the content map editor and written by the behaviour code generator;
// indexed by id, exactly as the tools have always shown them.
namespace {

// The position in the list is the id. The bound comes from eMaterial_Count, so a surplus name
// fails to compile, but a forgotten one leaves a null entry at the end.
constexpr const char* kMaterialNames[eMaterial_Count] = {
    "None",
    "Soil",
    "Grass",
    "Sand",
    "Shallow Water",
    "Deep Water",
    "Rock",
    "Interior",
};

constexpr const char* kObjectNames[eObject_Count] = {
    "None",
    "Fireplace",
    "Hut",
    "Science Hut",
    "Vines",
    "Bath",
    "Puddle",
    "Alchemy Lab",
    "Broken Lift",
    "Rain Lift Platform",
    "Alchemy Pot",
    "Alchemy Table",
    "Statue Path",
    "Fire Wood",
    "Food Bin",
    "Fire",
    "House 1 Site",
    "House 2 Site",
    "House 3 Site",
    "House 1",
    "House 2",
    "House 3",
    "Tree 1",
    "Tree 2",
    "Tree 3",
    "ResearchTable",
    "ResearchEquipment",
    "Audience North",
    "Audience Center",
    "Audience South",
    "Honey",
    "Bee Hive",
    "Village Center",
    "Disk Room Lid",
    "Ruins",
    "Stone Pile",
    "Sun Room Door",
    "Key Jump",
    "Clothing Hut Site",
    "Hospital Site",
    "Clothing Hut",
    "Hospital",
    "Ocean",
    "Herb 6",
    "Herb 7",
    "At Fire NW",
    "At FIre SE",
    "Diving Platform",
    "Roster Of The Dead",
    "Leaf Pile",
    "Aromatherapy Herb",
    "Clam",
};

// Must keep the same order as kObjectNames: id 1 gives "Fireplace" there and "eObject_Fireplace"
// here.
constexpr const char* kObjectEnumNames[eObject_Count] = {
    "eObject_None",
    "eObject_Fireplace",
    "eObject_Hut",
    "eObject_ScienceHut",
    "eObject_Vines",
    "eObject_Bath",
    "eObject_Puddle",
    "eObject_AlchemyLab",
    "eObject_BrokenLift",
    "eObject_RainLiftPlatform",
    "eObject_AlchemyPot",
    "eObject_AlchemyTable",
    "eObject_StatuePath",
    "eObject_Firewood",
    "eObject_Foodbin",
    "eObject_Fire",
    "eObject_House1Site",
    "eObject_House2Site",
    "eObject_House3Site",
    "eObject_House1",
    "eObject_House2",
    "eObject_House3",
    "eObject_Tree1",
    "eObject_Tree2",
    "eObject_Tree3",
    "eObject_ResearchTable",
    "eObject_ResearchEquipment",
    "eObject_AudienceNorth",
    "eObject_AudienceCenter",
    "eObject_AudienceSouth",
    "eObject_Honey",
    "eObject_BeeHive",
    "eObject_VillageCenter",
    "eObject_DiskRoomLid",
    "eObject_Ruins",
    "eObject_StonePile",
    "eObject_SunRoomDoor",
    "eObject_KeyJump",
    "eObject_ClothingHutSite",
    "eObject_HospitalSite",
    "eObject_ClothingHut",
    "eObject_Hospital",
    "eObject_Ocean",
    "eObject_Herb6",
    "eObject_Herb7",
    "eObject_AtFireNW",
    "eObject_AtFireSE",
    "eObject_DivingPlatform",
    "eObject_RosterOfTheDead",
    "eObject_LeafPile",
    "eObject_AromatherapyHerb",
    "eObject_Clam",
};

}  // namespace

// The parameter is a signed int, so both ends are tested: -1 and eMaterial_Count itself both give
// null.
const char* GetMaterialName(int material) {
    return material >= 0 && material < eMaterial_Count ? kMaterialNames[material] : nullptr;
}

const char* GetObjectName(int object) {
    return object >= 0 && object < eObject_Count ? kObjectNames[object] : nullptr;
}

const char* GetObjectEnumName(int object) {
    return object >= 0 && object < eObject_Count ? kObjectEnumNames[object] : nullptr;
}
