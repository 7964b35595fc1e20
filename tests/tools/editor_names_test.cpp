// The tools' name tables: the Part's examples, the ends of each table, the
// ids without a name, and the agreement with the tables they borrow from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/editor_names.h"

namespace {

using namespace EditorNames;

// Checks the editors' id-to-name lookups by calling them through plain function pointers, so one
// loop can serve tables of different kinds. The first test compares picked ids with exact strings,
// the second walks whole tables for gaps and wrong prefixes, and the third checks the text shown
// when a lookup gives null. The lookups take just an id, and the tests share no state, so their
// order does not matter.
struct Named {
    const char* (*lookup)(int);
    int id;
    const char* name;  // nullptr: no name
};

TEST(EditorNames, EachTableByIdWithNothingPastItsEnd) {
    // Ids next to a table's end come in pairs, such as Item 49 with a name and Item 50 without, so
    // a table that grows or shrinks fails here. Sound ids appear in both forms because label and
    // enumeration part ways: id 20 is "Dirt" in one and eSound_Rain in the other.
    const Named cases[] = {
        {BodyPosition, 8, "Jumping"},
        {BodyPositionEnum, 8, "eBodyPosition_Jumping"},
        {BodyPosition, 9, "Lying"},
        {BodyPositionEnum, 9, "eBodyPosition_Lying"},
        {BodyPosition, 16, "Watching"},
        {BodyPositionEnum, 16, "eBodyPosition_Watching"},
        {BodyPosition, 17, nullptr},
        {Item, 24, "Lab Equip 1"},
        {ItemEnum, 24, "eCarrying_LabEquip 1"},
        {ItemEnum, 25, "eCarrying_LabEquip 2"},
        {Item, 30, "Alchemy Lab Piece 5"},
        {ItemEnum, 37, "eCarrying_Herb7"},
        {Item, 49, "Giant Pearl"},
        {ItemEnum, 49, "eCarrying_GiantPearl"},
        {Item, 50, nullptr},
        {ItemEnum, 57, nullptr},
        {Skill, 4, "Construction"},
        {SkillEnum, 0, "eSkill_Farming"},
        {Skill, 5, nullptr},
        {Direction, 7, "West"},
        {DirectionEnum, 4, "eDirection_North"},
        {Direction, 8, nullptr},
        {HeadDirection, 6, "SouthSouthwest"},
        {HeadDirectionEnum, 4, "eHeadDirection_SouthSoutheast"},
        {HeadDirection, 7, nullptr},
        {HeadDirectionEnum, 7, nullptr},
        {SoundLabel, 19, "Creek"},
        {SoundEnum, 19, "eSound_Creek"},
        {SoundLabel, 20, "Dirt"},
        {SoundEnum, 20, "eSound_Rain"},
        {SoundLabel, 25, "Fire"},
        {SoundEnum, 25, "eSound_SmokingStick"},
        {SoundLabel, 33, "Ohkid1"},
        {SoundLabel, 45, "Ohman2"},
        {SoundLabel, 56, "Ohwoman1"},
        {SoundLabel, 64, "Splash1"},
        {SoundLabel, 102, "ChimesMysterious"},
        {SoundLabel, 103, nullptr},
        {SoundLabel, 120, nullptr},
        {SoundEnum, 147, nullptr},
        {SoundEnum, -1, nullptr},
        {EditMode, 2, "Edit Layer"},
        {EditMode, 4, nullptr},
        {Hotspot, 34, "Roster of Dead"},
        {Hotspot, 40, "Cliff tree"},
        {Hotspot, 41, nullptr},
        {Redirector, 1, "DivingRock"},
        {Redirector, 2, nullptr},
        {Waypoint, 4, "Rain Lift"},
        {WaypointEnum, 0, "eWaypoint_VillageCenter"},
        {Waypoint, 5, nullptr},
        {Material, 4, "Shallow Water"},
        {Material, 8, nullptr},
        {ObjectEnum, 51, "eObject_Clam"},
        {Object, 52, nullptr},
        {PlanKind, 0, "None"},
        {PlanKind, 20, "Wait"},
        {PlanKind, 21, "Work"},
        {PlanKind, 22, nullptr},
        {PlanKind, -1, nullptr},
    };
    for (const Named& c : cases) {
        const char* got = c.lookup(c.id);
        // The null case compares pointers, while EXPECT_STREQ compares the characters and reports
        // a null result as a failure instead of reading through it.
        if (!c.name)
            EXPECT_EQ(got, nullptr) << c.id;
        else
            EXPECT_STREQ(got, c.name) << c.id;
    }
    EXPECT_STREQ(YesNo(true), "yes");
    EXPECT_STREQ(OnOff(false), "OFF");
}

TEST(EditorNames, EveryIdOfATableHasItsNameAndTheEnumerationsTheirFamily) {
    struct Table {
        const char* (*name)(int);
        // Null for a table that has no enumeration names; the prefix is then null too and is not
        // compared.
        const char* (*enumName)(int);
        // Also the first id past the end, so valid ids run from 0 to count - 1.
        int count;
        const char* prefix;
    };
    const Table tables[] = {
        {Skill, SkillEnum, kSkillCount, "eSkill_"},
        {BodyPosition, BodyPositionEnum, kBodyPositionCount, "eBodyPosition_"},
        {Item, ItemEnum, kItemCount, "eCarrying_"},
        {Direction, DirectionEnum, kDirectionCount, "eDirection_"},
        {HeadDirection, HeadDirectionEnum, kHeadDirectionCount, "eHeadDirection_"},
        {Waypoint, WaypointEnum, 5, "eWaypoint_"},
        {SoundLabel, SoundEnum, kSoundLabelCount, "eSound_"},
        {Hotspot, nullptr, kHotspotCount, nullptr},
        {EditMode, nullptr, kEditModeCount, nullptr},
    };
    for (const Table& t : tables) {
        for (int id = 0; id < t.count; ++id) {
            // Must be fatal, since the next line reads the name's first character.
            ASSERT_NE(t.name(id), nullptr) << t.prefix << id;
            EXPECT_NE(t.name(id)[0], '\0');
            if (t.enumName) {
                ASSERT_NE(t.enumName(id), nullptr) << t.prefix << id;
                // Compares just the prefix's length, so "eSkill_Farming" passes on its first seven
                // characters.
                EXPECT_EQ(std::strncmp(t.enumName(id), t.prefix, std::strlen(t.prefix)), 0) << t.enumName(id);
            }
        }
        // Both sides of the valid range must give null. Only the plain lookup is asked here, not
        // the enumeration's.
        EXPECT_EQ(t.name(t.count), nullptr);
        EXPECT_EQ(t.name(-1), nullptr);
    }
    // The labels agree with the bank's names up to id 19 and not at 20.
    for (int id = 0; id < 20; ++id) EXPECT_EQ(std::string("eSound_") + SoundLabel(id), SoundEnum(id)) << id;
}

TEST(EditorNames, AnIdWithoutANameShowsItsNumber) {
    // Room for any 32-bit id in brackets: "(-2147483648)" takes 13 characters and the terminator.
    // Each result is compared before the next call reuses the buffer.
    char buffer[16];
    EXPECT_STREQ(ShowName(Item(57), 57, buffer, sizeof buffer), "(57)");
    EXPECT_STREQ(ShowName(HeadDirection(7), 7, buffer, sizeof buffer), "(7)");
    EXPECT_STREQ(ShowName(SoundLabel(120), 120, buffer, sizeof buffer), "(120)");
    // A name that exists is shown as it is, without the number.
    EXPECT_STREQ(ShowName(Item(3), 3, buffer, sizeof buffer), "Baby");
    char tiny[3];
    // Three bytes hold two characters and the terminator, so "(1234)" is cut to "(1" and stays
    // terminated.
    EXPECT_STREQ(ShowName(nullptr, 1234, tiny, sizeof tiny), "(1");
}

}  // namespace
