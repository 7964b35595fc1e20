// Curiosity: the scripts of this group and their entries in the table.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

namespace {
using ScriptForm::Fuzzy;
// Shorthand for the draw behind the scripts' choices and waiting times. A draw can be 0, so a base
// such as the 5 in 5 + R(5) is what keeps a wait from having no length.
constexpr auto R = &ScriptForm::Variant;

constexpr int kNE = eDirection_Northeast;
constexpr int kSE = eDirection_Southeast;
constexpr int kSW = eDirection_Southwest;
constexpr int kNW = eDirection_Northwest;
constexpr int kLookUp = 7;  // the head turned up toward the viewer

// One move of a gesture: a wait of base + R(spread) seconds in a body
// position (facing and head -1 for the position's own), or a jump.
struct Move {
    // Seconds that the wait lasts before any draw is added; a jump leaves it at 0 because Play
    // does not read it there.
    int base = 0;
    int spread = 0;  // 0: no draw
    int body = -1;   // -1: the end of the gesture; -2: a jump of its own height
    int facing = -1;
    int head = -1;
};
constexpr Move Look(int base, int spread, int body, int facing = -1, int head = -1) {
    return Move{base, spread, body, facing, head};
}
// Only the -2 matters here: Play tests the body first and goes to the next move without reading
// the other fields.
constexpr Move kJump{0, 0, -2, -1, -1};

// A gesture is up to three moves.
struct Gesture {
    // Moves left out of an initializer keep the default body of -1, so a gesture written with one
    // Look stops after it. A gesture that fills all three needs no end mark, as the loop runs out
    // by itself.
    Move moves[3];
};

// Turns one table row into planned actions on the villager. It neither begins nor starts a script,
// so the caller must do both around it.
void Play(CVillager& v, const Gesture& g) {
    for (const Move& m : g.moves) {
        // An unused slot ends the gesture, so a move placed after a gap would not be played.
        if (m.body == -1) break;
        if (m.body == -2) {
            v.PlanToJump(-1);
            continue;
        }
        // The draw is skipped for a spread of 0, so a fixed move uses up no draw. Look(3, 5, ...)
        // with a draw of 4 waits 7 seconds, while Look(5, 0, ...) waits 5.
        int seconds = m.base + (m.spread > 0 ? R(m.spread) : 0);
        // A facing or head of -1 is passed on unchanged, which leaves it to the body position.
        v.PlanToWait(seconds, m.body, m.facing, m.head);
    }
}

// The turns at a place of interest: 1 + R4 of them, each a gesture drawn
// from the table.
template <int N>
void Turns(CVillager& v, const Gesture (&table)[N]) {
    // N comes from the table itself, so rows can be added without changing a count here. A draw of
    // 2 gives three turns, and the 1 ensures that the villager makes at least one.
    int turns = 1 + R(4);
    // Rows are drawn independently, so a gesture may repeat at once, and a row entered twice in a
    // table comes up twice as often. The remainder keeps the index inside the table.
    for (int i = 0; i < turns; ++i) Play(v, table[R(N) % N]);
}

using B = BodyPosition;
constexpr B kStill = eBodyPosition_Still;
constexpr B kUpright = eBodyPosition_Upright;
constexpr B kBent = eBodyPosition_Bent;
constexpr B kWatching = eBodyPosition_Watching;

// The looks at the door, the hidden room and the bath.
constexpr Gesture kRoomLooks[6] = {
    {{Look(3, 5, kStill, kNW, kNW)}},
    {{Look(5, 0, kStill), Look(5, 0, kUpright)}},
    {{Look(5, 0, kStill)}},
    {{Look(5, 0, eBodyPosition_PointingNW)}},
    {{Look(5, 0, kWatching)}},
    {{Look(5, 0, kBent)}},
};

// Goes twice into the opened hidden room and looks up each time.
void LookUpInRoom(CVillager& v) {
    // The area is asked for anew in each pass, so the second look can be taken from another spot.
    for (int i = 0; i < 2; ++i) {
        v.PlanToGo(Fuzzy(113, 298, 236, 230));
        v.PlanToWait(5 + R(5), kStill, kSE, kLookUp);
    }
}

// The dry grass and the bush of the roster: a look upright, a look bent.
void LookAtBush(CVillager& v, int x, int y) {
    // Three separate Fuzzy calls use the same area, so the villager may shift its place before the
    // bent look. It must already have been given its label by Begin, and the caller starts it
    // afterwards.
    v.PlanToGo(Fuzzy(x, y, 25, 25));
    v.PlanToGo(Fuzzy(x, y, 25, 25));
    v.PlanToWait(5 + R(4), kUpright);
    v.PlanToGo(Fuzzy(x, y, 25, 25));
    v.PlanToWait(5 + R(4), kBent);
}

// The five strange herbs: label, place and the long look's fixed seconds.
struct Herb {
    int label;
    int x, y, w, h;
    // Used by one of the three looks in VisitHerb, where a draw is added to it.
    int longLook;
};
// The order is fixed by Behavior37 to Behavior41, which pass the indices 0 to 4. Moving a row
// would send a script to another herb with another label.
constexpr Herb kHerbs[5] = {
    {eSayCuriousHerb1, 1013, 226, 24, 26, 3}, {eSayCuriousHerb2, 714, 1185, 32, 22, 33},
    {eSayCuriousHerb3, 598, 1849, 48, 26, 33}, {eSayCuriousHerb4, 1667, 1550, 52, 28, 33},
    {eSayCuriousHerb5, 1855, 1136, 48, 30, 33},
};

// The index is used unchecked, so it must lie between 0 and 4.
void VisitHerb(CVillager& v, int herb) {
    const Herb& h = kHerbs[herb];
    ScriptForm::Begin(v, h.label);
    v.PlanToGo(Fuzzy(h.x, h.y, h.w, h.h));
    // Draws other than 1 and 2 fall to the default look. For index 1, a draw of 2 followed by 4
    // waits 33 + 4 = 37 seconds; for index 0 the same draws give only 3 + 4 = 7, since its fixed
    // part is small.
    switch (R(4)) {
    case 1: v.PlanToWait(5, kStill); break;
    case 2: v.PlanToWait(h.longLook + R(5), kStill, kNW, eHeadDirection_Northeast); break;
    default: v.PlanToWait(3 + R(5), kStill, kNE, eHeadDirection_Northwest); break;
    }
    ScriptForm::Start(v);
}

// The strange plants 74-78: a look, a bend and a sniff at two points.
struct Plant {
    // The villager looks from the first point and bends and works at the second. The two are equal
    // for the first three plants and a few units apart for the last two.
    ruaPoint first, second;
};
constexpr Plant kPlants[5] = {
    {{139, 118}, {139, 118}},   {{969, 186}, {969, 186}},     {{1538, 382}, {1538, 382}},
    {{1286, 70}, {1283, 72}},   {{1611, 1391}, {1613, 1393}},
};

// Plans the whole visit with exact points instead of Fuzzy ones, so the villager stands right at
// the plant. The index must be 0 to 4 and is not checked.
void StudyPlant(CVillager& v, int plant) {
    const Plant& p = kPlants[plant];
    ScriptForm::Begin(v, eSayStudyPlant);
    v.PlanToGo(p.first);
    v.PlanToWait(3, kStill);
    v.PlanToGo(p.second);
    v.PlanToWait(3, kBent);
    v.PlanToWork(3);
    // The sound is planned after the work and stopped after the two-second wait, so the wait
    // decides how long it can be heard.
    v.PlanToPlaySound(eSound_Bush3);
    v.PlanToWait(2, kStill);
    v.PlanToStopSound();
    v.PlanToWait(3, kBent);
    v.PlanToLearn(eSkill_Healing);
    // Index 2 is the plant visited by Behavior76. The three points are a route and must stay in
    // this order.
    if (plant == 2) {  // back down from the far plant by the cliff path
        v.PlanToGo(1448, 309);
        v.PlanToGo(1249, 366);
        v.PlanToGo(1062, 586);
    }
    ScriptForm::Start(v);
}
}  // namespace

// The first two rows are alike, and so are the next two, so looking and pointing each hold two of
// the six chances. Each looking row is two waits of 3 seconds, 6 in all.
void CBehavior::Behavior25(CVillager& v) {
    static constexpr Gesture kLooks[6] = {
        {{Look(3, 0, kStill, kNW, kNW), Look(3, 0, kStill, kNW, kNW)}},
        {{Look(3, 0, kStill, kNW, kNW), Look(3, 0, kStill, kNW, kNW)}},
        {{Look(5, 0, eBodyPosition_PointingNW)}},
        {{Look(5, 0, eBodyPosition_PointingNW)}},
        {{Look(5, 0, kWatching)}},
        {{Look(5, 0, kBent)}},
    };
    ScriptForm::Begin(v, eSayCuriousClothes);
    v.PlanToGo(Fuzzy(482, 615, 46, 34));
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior26(CVillager& v) {
    static constexpr Gesture kLooks[6] = {
        {{Look(3, 5, kStill, kNW, kNW)}},   {{Look(3, 5, kStill, kNW, kNW)}},
        {{Look(8, 0, eBodyPosition_PointingNW)}}, {{Look(5, 0, eBodyPosition_PointingNW)}},
        {{Look(5, 0, kWatching)}},          {{Look(5, 5, kBent)}},
    };
    // The puzzle decides both label and place, and they have to change together; the looks that
    // follow are shared by both cases.
    if (ScriptServices::IsPuzzleComplete(8)) {
        ScriptForm::Begin(v, eSayAmazedStatue);
        v.PlanToGo(Fuzzy(934, 240, 12, 110));
    } else {
        ScriptForm::Begin(v, eSayCuriousStatue);
        v.PlanToGo(Fuzzy(760, 598, 196, 26));
    }
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior27(CVillager& v) {
    // Read once and kept, so that the label, the place and the extra looks upward all follow the
    // same answer.
    const bool open = ScriptServices::IsPuzzleComplete(19);
    if (open) {
        ScriptForm::Begin(v, eSayAdmiringRoom);
        v.PlanToGo(Fuzzy(113, 298, 236, 230));
    } else {
        ScriptForm::Begin(v, eSayCuriousDoor);
        v.PlanToGo(Fuzzy(610, 264, 46, 38));
    }
    Turns(v, kRoomLooks);
    // Added after the ordinary turns, and only for the opened room, because LookUpInRoom walks to
    // points inside it.
    if (open) LookUpInRoom(v);
    ScriptForm::Start(v);
}

// Same pattern as the other places of interest, but the looks and the pointing go southeast and
// northeast to suit where the villager stands.
void CBehavior::Behavior28(CVillager& v) {
    static constexpr Gesture kLooks[6] = {
        {{Look(3, 5, kStill, kSE, kSE)}},
        {{Look(3, 5, kStill, kNE, kNE)}},
        {{Look(5, 5, eBodyPosition_PointingNE)}},
        {{Look(5, 5, eBodyPosition_PointingNE)}},
        {{Look(5, 0, kWatching)}},
        {{Look(5, 0, kBent)}},
    };
    ScriptForm::Begin(v, eSayCuriousGiantClam);
    v.PlanToGo(Fuzzy(1751, 371, 30, 70));
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior29(CVillager& v) {
    // Named because two rows use it twice, before and after a jump. Each use draws its own length,
    // so the first pointing may last 5 seconds and the second 12.
    static constexpr Move kPoint = Look(5, 8, eBodyPosition_PointingNW);
    static constexpr Gesture kLooks[6] = {
        {{Look(3, 5, kStill, kNW, kNW)}},
        {{Look(5, 0, kStill), Look(5, 0, kUpright)}},
        {{Look(3, 5, kStill, kNW, kNW), Look(3, 0, kStill)}},
        {{kPoint, kJump, kPoint}},
        {{Look(5, 0, kWatching)}},
        {{kPoint, kJump, kPoint}},
    };
    ScriptForm::Begin(v, eSayCuriousBeehive);
    v.PlanToGo(Fuzzy(1155, 470, 78, 22));
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior30(CVillager& v) {
    // Looks and pointing for the front go northeast; those in kBack go southwest. Each table
    // belongs to the places chosen in its own branch below.
    static constexpr Gesture kFront[6] = {
        {{Look(3, 5, kStill, kNE, kNE)}},
        {{Look(3, 5, kStill, kNE, kNE)}},
        {{Look(5, 5, eBodyPosition_PointingNE)}},
        {{Look(5, 5, eBodyPosition_PointingNE)}},
        {{Look(5, 5, kBent)}},
        {{Look(5, 0, kBent)}},
    };
    static constexpr Gesture kBack[6] = {
        {{Look(3, 5, kStill, kSW, kSW), Look(3, 0, kStill)}},
        {{Look(3, 5, kStill, kSW, kSW)}},
        {{Look(5, 5, eBodyPosition_PointingSW)}},
        {{Look(5, 5, eBodyPosition_PointingSW)}},
        {{Look(5, 5, kWatching)}},
        {{Look(5, 0, kWatching)}},
    };
    // One draw picks the side, and a further one picks between two places on it. The side must
    // select the place and the table together, or the villager would point away from the machine.
    int side = R(2);
    ScriptForm::Begin(v, eSayCuriousMachine);
    if (side == 0) {
        v.PlanToGo(R(100) >= 50 ? Fuzzy(1526, 989, 56, 30) : Fuzzy(1461, 952, 52, 34));
        Turns(v, kFront);
    } else {
        v.PlanToGo(R(100) >= 50 ? Fuzzy(1563, 824, 50, 24) : Fuzzy(1649, 903, 48, 22));
        Turns(v, kBack);
    }
    ScriptForm::Start(v);
}

// Four rows instead of six; Turns takes the size from the table, so nothing else has to change.
void CBehavior::Behavior31(CVillager& v) {
    static constexpr Gesture kLooks[4] = {
        {{Look(3, 5, kStill, kNE, kNE)}},
        {{Look(5, 5, eBodyPosition_PointingNE)}},
        {{Look(5, 5, kWatching)}},
        {{Look(5, 0, eBodyPosition_PointingNE)}},
    };
    // The puzzle alters only what is said; the place and the looks stay the same.
    ScriptForm::Begin(v, ScriptServices::IsPuzzleComplete(6) ? eSayCuriousRuins : eSayCuriousRubble);
    v.PlanToGo(Fuzzy(1105, 1926, 198, 30));
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior32(CVillager& v) {
    int side = R(3);
    ScriptForm::Begin(v, eSayCuriousBath);
    if (side == 0)
        v.PlanToGo(Fuzzy(512, 1882, 26, 12));
    else if (side == 1)
        v.PlanToGo(Fuzzy(450, 1975, 34, 12));
    else
        v.PlanToGo(Fuzzy(597, 1856, 20, 20));
    // Uses the same looks as the door and the hidden room, so a change to kRoomLooks shows in
    // Behavior27 as well.
    Turns(v, kRoomLooks);
    ScriptForm::Start(v);
}

void CBehavior::Behavior33(CVillager& v) {
    ScriptForm::Begin(v, ScriptServices::IsPuzzleComplete(2) ? eSaySoopingAlchemy : eSayCuriousThisRoom);
    // A round is two walks with a look upward after each. A draw of 0 gives one round and two
    // looks, a draw of 1 gives two rounds and four looks.
    int rounds = 1 + R(2);
    for (int i = 0; i < rounds * 2; ++i) {
        v.PlanToGo(Fuzzy(282, 1349, 60, 102));
        v.PlanToWait(5 + R(5), kStill, kSE, kLookUp);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior34(CVillager& v) {
    ScriptForm::Begin(v, eSayCuriousFire);
    v.PlanToGo(Fuzzy(939, 1098, 20, 36));
    switch (R(3)) {
    case 0:
        // A villager that dislikes jumping does nothing extra here and goes straight to the common
        // ending.
        if (!v.Dislikes(eTopic_Jumping)) v.PlanToJump(-1);
        break;
    case 1:
        // The whoosh is planned ahead of the run to the fixed point, so it accompanies the run. A
        // draw below 20 adds giggles before the villager comes back.
        v.PlanToPlaySound(eSound_FireWhoosh);
        v.PlanToGo(987, 1117, 300);
        if (R(100) < 20) v.PlanToPlaySound(eSound_Giggles);
        v.PlanToGo(Fuzzy(939, 1098, 20, 36));
        v.PlanToWait(2, kStill);
        break;
    default: v.PlanToGo(Fuzzy(939, 1098, 20, 36)); break;
    }
    v.PlanToGo(Fuzzy(939, 1098, 20, 36));
    v.PlanToWait(R(4), kBent);  // may be a look of no time at all
    // Planned for all three cases, including those without a sound, so the ending need not know
    // which case was drawn.
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior35(CVillager& v) {
    ScriptForm::Begin(v, eSayCuriousHangingThing);
    v.PlanToGo(Fuzzy(1927, 1129, 34, 22));
    // Both branches look up twice from the same area; the second one adds a jump before and after
    // the change of place.
    if (R(2) == 0) {
        v.PlanToWait(5 + R(5), kStill, kSE, kLookUp);
        v.PlanToGo(Fuzzy(1927, 1129, 34, 22));
        // The facing is left to the body position here, while the head is still turned up.
        v.PlanToWait(5 + R(5), kStill, -1, kLookUp);
    } else {
        v.PlanToWait(5 + R(5), kStill, kSE, kLookUp);
        v.PlanToJump(-1);
        v.PlanToGo(Fuzzy(1927, 1129, 34, 22));
        v.PlanToJump(-1);
        v.PlanToWait(5 + R(5), kStill, kSE, kLookUp);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior36(CVillager& v) {
    // The restful rows, sitting, lying and watching, last 10 + R(10) seconds, so a draw of 4 gives
    // 14. Pointing and bending stay at 5.
    static constexpr Gesture kLooks[6] = {
        {{Look(3, 5, kStill, kNW, kNW)}},
        {{Look(10, 10, eBodyPosition_Sitting)}},
        {{Look(10, 10, eBodyPosition_Lying)}},
        {{Look(5, 0, eBodyPosition_PointingNW)}},
        {{Look(10, 10, kWatching)}},
        {{Look(5, 0, kBent)}},
    };
    // Picks one of three areas of the orchard. The planted tree checked in the next line affects
    // the label but not the area.
    int side = R(3);
    ScriptForm::Begin(v, ScriptServices::IsOrchardTreePlanted(0) ? eSayEnjoyOrchard : eSayCuriousDarkSoil);
    if (side == 0)
        v.PlanToGo(Fuzzy(1456, 1129, 206, 132));
    else if (side == 1)
        v.PlanToGo(Fuzzy(1605, 1285, 190, 114));
    else
        v.PlanToGo(Fuzzy(1329, 1252, 172, 92));
    Turns(v, kLooks);
    ScriptForm::Start(v);
}

// The table takes scripts whose sole argument is the villager, so each herb needs its own small
// function to supply the index.
void CBehavior::Behavior37(CVillager& v) { VisitHerb(v, 0); }
void CBehavior::Behavior38(CVillager& v) { VisitHerb(v, 1); }
void CBehavior::Behavior39(CVillager& v) { VisitHerb(v, 2); }
void CBehavior::Behavior40(CVillager& v) { VisitHerb(v, 3); }
void CBehavior::Behavior41(CVillager& v) { VisitHerb(v, 4); }

void CBehavior::Behavior42(CVillager& v) {
    ScriptForm::Begin(v, eSayCuriousDryGrass);
    LookAtBush(v, 90, 827);
    ScriptForm::Start(v);
}

void CBehavior::Behavior43(CVillager& v) {
    // Only the label depends on the puzzle; the two looks are the same as at the dry grass, at
    // another place.
    ScriptForm::Begin(v, ScriptServices::IsPuzzleComplete(3) ? eSayLookRoster : eSayCuriousRoster);
    LookAtBush(v, 1860, 1570);
    ScriptForm::Start(v);
}

// Shares its label and its lesson with StudyPlant but draws one of three ways to work. The x
// varies and the y is fixed: a draw of 10 leads to (885, 1617).
void CBehavior::Behavior73(CVillager& v) {
    ScriptForm::Begin(v, eSayStudyPlant);
    v.PlanToGo(875 + R(29), 1617);
    switch (R(3)) {
    case 0:
        v.PlanToWait(3, kStill);
        v.PlanToWork(3);
        v.PlanToPlaySound(eSound_Bush3);
        v.PlanToWait(2, kStill);
        v.PlanToStopSound();
        break;
    case 1:
        v.PlanToPlaySound(eSound_Bush3);
        v.PlanToWait(3, kBent);
        v.PlanToWork(5);
        v.PlanToStopSound();
        break;
    default:
        // The bush sound is planned twice, before and after the work, and a single stop ends it.
        v.PlanToPlaySound(eSound_Bush3);
        v.PlanToWait(3, kBent);
        v.PlanToWork(4);
        v.PlanToPlaySound(eSound_Bush3);
        v.PlanToWait(2, kBent);
        v.PlanToStopSound();
        break;
    }
    // Placed after the switch so that all three ways of working end with the lesson.
    v.PlanToLearn(eSkill_Healing);
    ScriptForm::Start(v);
}

void CBehavior::Behavior74(CVillager& v) { StudyPlant(v, 0); }
void CBehavior::Behavior75(CVillager& v) { StudyPlant(v, 1); }
void CBehavior::Behavior76(CVillager& v) { StudyPlant(v, 2); }
void CBehavior::Behavior77(CVillager& v) { StudyPlant(v, 3); }
void CBehavior::Behavior78(CVillager& v) { StudyPlant(v, 4); }

void CBehavior::RegisterCuriosity() {
    static constexpr PlainScript kScripts[] = {&Behavior25, &Behavior26, &Behavior27, &Behavior28, &Behavior29,
                                               &Behavior30, &Behavior31, &Behavior32, &Behavior33, &Behavior34,
                                               &Behavior35, &Behavior36, &Behavior37, &Behavior38, &Behavior39,
                                               &Behavior40, &Behavior41, &Behavior42, &Behavior43};
    // The script number comes from the position in the list: index 0 is 25 and index 18 is 43. The
    // order must therefore follow the numbers, and the 19 must be changed along with the list.
    for (int i = 0; i < 19; ++i) Register(25 + i, kScripts[i]);
    static constexpr PlainScript kPlants[] = {&Behavior73, &Behavior74, &Behavior75,
                                              &Behavior76, &Behavior77, &Behavior78};
    // The same rule from 73 on, so index 5 is 78. This local list hides the table of plant points
    // that has the same name in this file.
    for (int i = 0; i < 6; ++i) Register(73 + i, kPlants[i]);
}
