/*
 * Runs villagers through queued actions one frame at a time on a hand-painted content map and
 * checks where they end up. A villager is placed, actions are queued through a Plan call or added
 * straight to its queue, StartNewBehavior starts the head, and Update then advances the motion
 * until the action leaves the queue. Some rules are settled at the start, so those tests read the
 * head without running a frame. The later fixture also watches the shared particle, sound and
 * weather singletons, which keep their contents between tests unless cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/status_line.h"
#include "game/text_manager.h"
#include "sim/behaviours/behavior.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

// Adds nothing to the village fixture; it names the suite and is the base that TracesTest extends.
class ActionsTest : public VillageFixture {};

// The feet's x step of every frame of a walk to the right.
std::vector<int> StepsRight(CVillager* v, int frames) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
        // Differences are recorded instead of positions, so the result does not depend on the
        // starting x and a frame without movement shows up as 0.
        int before = v->GetFeetPoint().x;
        v->Update();
        steps.push_back(v->GetFeetPoint().x - before);
    }
    return steps;
}

// Speed counts hundredths of a pixel per frame, and the part below a whole pixel is carried over.
// At 40 the sums run 40, 80, 120 (step 1, keep 20), 60, 100 (step 1, keep 0), 40, which gives 0,
// 0, 1, 0, 1, 0.
TEST_F(ActionsTest, WalkingCarriesTheSubPixelRemainder) {
    struct Case {
        int speed;
        std::vector<int> steps;
    };
    for (const Case& c : {Case{100, {1, 1, 1, 1, 1, 1}}, Case{150, {1, 2, 1, 2, 1, 2}}, Case{40, {0, 0, 1, 0, 1, 0}}}) {
        SCOPED_TRACE(c.speed);
        CVillager* v = Adult(0, 500, 500);
        v->PlanToGo(1500, 500, c.speed, ePriority_Normal);
        v->StartNewBehavior();
        EXPECT_EQ(StepsRight(v, 6), c.steps);
        EXPECT_EQ(v->GetFeetPoint().y, 500);
    }
}

TEST_F(ActionsTest, GoArrivesWithinTwoPixelsExactlyOnTheTarget) {
    CVillager* v = Adult(0, 500, 500);
    v->PlanToGo(502, 498, 100, ePriority_Normal);
    v->PlanToWait(5, eBodyPosition_Sitting);
    v->StartNewBehavior();
    // Speed 100 is one pixel a frame, yet both axes are two pixels off. Landing on the target in a
    // single frame shows the last stretch is snapped, and the same Update already starts the wait
    // behind it.
    v->Update();
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(502, 498));
    EXPECT_EQ(v->GetActions().Head().type, 2);
    EXPECT_EQ(v->GetBodyPosition(), eBodyPosition_Sitting);

    // A target on rock (a partner's feet moved down onto it) ends the walk
    // where the villager stands instead of putting it into the rock.
    Paint(504, 496, 512, 504, 1, eMaterial_Rock);
    // The target (505, 498) lies inside the rock painted just above, while the start at x 500 is
    // still free ground. Ten frames are more than the five pixels need.
    v = Adult(0, 500, 500);
    v->PlanToGo(505, 498, 100, ePriority_Normal);
    v->StartNewBehavior();
    Frames(v, 10);
    EXPECT_FALSE(CContentMap::GetInstance().IsBlocked(v->GetFeetPoint().x, v->GetFeetPoint().y));
    EXPECT_NE(v->GetActions().Head().type, eAction_Go);
}

TEST_F(ActionsTest, StartSpeedRules) {
    struct Case {
        int age;
        bool likes, dislikes, sick;
        int speed;
    };
    const Case cases[] = {
        {100, false, false, false, 300},  // a child runs
        {100, false, true, false, 40},    // ... unless it dislikes running
        {400, true, false, false, 300},   // a grown villager who likes running
        {400, true, false, true, 100},    // not while sick
        {1500, true, false, false, 40},   // elders stroll
        {400, false, false, false, 100},
    };
    for (const Case& c : cases) {
        CVillager* v = Adult(0, 500, 500, c.age);
        if (c.likes) v->AddLike(village_test::kRunning);
        if (c.dislikes) v->AddDislike(village_test::kRunning);
        v->GetPhysiology().SetSick(c.sick);
        // Each case asks for 100, so a 300 or 40 in p[0] was written by StartNewBehavior. Likes,
        // dislikes and sickness must therefore be set before the start; no frame is run here.
        v->PlanToGo(900, 500, 100, ePriority_Normal);
        v->StartNewBehavior();
        EXPECT_EQ(v->GetActions().Head().p[0], c.speed) << c.age << c.likes << c.dislikes << c.sick;
    }
}

TEST_F(ActionsTest, LeavingTheWorldClearsTheQueueAndClampsTheCoordinate) {
    CVillager* v = Adult(0, 500, 500);
    // The lowest x a walker may keep is 2. From 3 the first step reaches 2 and the walk goes on;
    // the second would reach 1, so x is put back to 2 and the queue is emptied.
    v->SetX(3);
    v->PlanToGo(-1000, 500, 100, ePriority_Normal);
    v->StartNewBehavior();
    v->Update();
    EXPECT_EQ(v->GetX(), 2);
    EXPECT_FALSE(v->GetActions().IsEmpty());
    v->Update();  // to x = 1
    EXPECT_EQ(v->GetX(), 2);
    EXPECT_TRUE(v->GetActions().IsEmpty());

    CVillager* w = Adult(1, 500, 500);
    w->SetY(1998);
    // Aiming at the villager's own feet x keeps the walk vertical, so only the y limit is tested.
    // Here 1999 is still allowed and 2000 is not.
    w->PlanToGo(w->GetFeetPoint().x, 5000, 100, ePriority_Normal);
    w->StartNewBehavior();
    w->Update();
    EXPECT_EQ(w->GetY(), 1999);
    w->Update();  // to y = 2000
    EXPECT_EQ(w->GetY(), 1999);
    EXPECT_TRUE(w->GetActions().IsEmpty());
}

TEST_F(ActionsTest, BlockedWalkGoesRoundByPathAndAChildAvoidsDeepWater) {
    // A wall of rock from y 400 to 600 at x 600-615, and a lake further on.
    Paint(600, 400, 616, 600, 1, eMaterial_Rock);
    // The lake is not blocked, only deep, so it does not stop a walk by itself. It spans y 300 to
    // 699, and going round it means a long detour from y 500.
    Paint(700, 300, 760, 700, 0, eMaterial_DeepWater);
    for (int age : {400, 100}) {
        SCOPED_TRACE(age);
        CVillager* v = Adult(0, 560, 500, age);
        v->PlanToGo(800, 500, 100, ePriority_Normal);
        v->StartNewBehavior();
        bool sawPath = false, enteredDeep = false;
        // The frame limit keeps a walker that never arrives from hanging the test; the position
        // check after the loop then fails instead.
        for (int i = 0; i < 2000 && !v->GetActions().IsEmpty(); ++i) {
            v->Update();
            ruaPoint f = v->GetFeetPoint();
            ASSERT_FALSE(CContentMap::GetInstance().IsBlocked(f.x, f.y)) << f.x << "," << f.y;
            // Sampled on every frame because the path action is gone from the queue by the time
            // the walker arrives.
            sawPath |= v->GetActions().Head().type == 4;
            enteredDeep |= CContentMap::GetInstance().GetMaterial(f.x, f.y) == eMaterial_DeepWater;
        }
        EXPECT_TRUE(sawPath);
        EXPECT_EQ(v->GetFeetPoint(), ruaPoint(800, 500));
        // Age 400 is expected to cross the lake and age 100 to go round it, so the same map gives
        // opposite answers.
        EXPECT_EQ(enteredDeep, age >= 280);
    }
}

TEST_F(ActionsTest, APathPastTheCornersOfRockNeverClipsThem) {
    // Two rock cells meet at a corner; the path squeezes diagonally between
    // them, and the walker starts a little off the line of the way points.
    Paint(88, 80, 96, 88, 1, eMaterial_Rock);
    Paint(80, 88, 88, 96, 1, eMaterial_Rock);
    // The straight line from (82, 86) to (100, 100) crosses y 88 at about x 84.6, inside the
    // second rock cell. A direct walk is therefore impossible and a path has to be found.
    CVillager* v = Adult(0, 82, 86);
    v->PlanToGo(100, 100, 100, ePriority_Normal);
    v->StartNewBehavior();
    bool sawPath = false;
    for (int i = 0; i < 200 && !v->GetActions().IsEmpty(); ++i) {
        v->Update();
        sawPath |= v->GetActions().Head().type == eAction_FollowPath;
        ruaPoint f = v->GetFeetPoint();
        ASSERT_FALSE(CContentMap::GetInstance().IsBlocked(f.x, f.y)) << i << ": " << f.x << "," << f.y;
    }
    EXPECT_TRUE(sawPath);
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(100, 100));
}

TEST_F(ActionsTest, WalkWithNoWayRoundGivesUp) {
    Paint(0, 0, 2048, 2048, 1, eMaterial_Rock);
    // Painted after the rock, since the later paint wins. It leaves a free patch of 8 by 8 pixels
    // with no way out.
    Paint(496, 496, 504, 504, 0, eMaterial_Grass);
    CVillager* v = Adult(0, 500, 500);
    v->PlanToGo(900, 500, 100, ePriority_Normal);
    v->StartNewBehavior();
    Frames(v, 10);
    EXPECT_TRUE(v->GetActions().IsEmpty());
    // The walk uses up the free ground to the right before giving up: 501, 502, 503, and x 504 is
    // rock.
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(503, 500));
}

TEST_F(ActionsTest, JumpArcsLandOnTheirFrame) {
    struct Case {
        int height, landsOn;
    };
    // A height of -1 lands on the same frame as 30, while 0 and -7 are over after a single Update.
    for (Case c : {Case{10, 6}, Case{30, 10}, Case{-1, 10}, Case{-7, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.height);
        CVillager* v = Adult(0, 500, 500);
        CAction jump;
        jump.type = 11;
        jump.p[0] = c.height;
        v->GetActions().Add(jump, false);
        // The wait gives the queue a next head, so the loop below can tell by the type alone that
        // the jump has ended.
        v->PlanToWait(3, eBodyPosition_Sitting);
        v->StartNewBehavior();
        int frames = 0;
        int peak = 0;
        while (v->GetActions().Head().type == 11 && frames < 100) {
            v->Update();
            ++frames;
            peak = v->GetHeight() > peak ? v->GetHeight() : peak;
        }
        EXPECT_EQ(frames, c.landsOn);
        EXPECT_EQ(v->GetHeight(), 0);
        EXPECT_EQ(v->GetClimbDirection(), 1);
        if (c.height == 10) {
            EXPECT_EQ(peak, 9);  // trunc of the arc's top, 9.7
        }
    }
}

TEST_F(ActionsTest, JumpIsSkippedByAVillagerWhoDislikesJumping) {
    CVillager* v = Adult(0, 500, 500);
    v->AddDislike(48);
    CAction jump;
    jump.type = 11;
    jump.p[0] = 10;
    v->GetActions().Add(jump, false);
    v->PlanToWait(3, eBodyPosition_Sitting);
    v->StartNewBehavior();
    // No Update has run, so the jump was dropped inside StartNewBehavior and the wait behind it
    // was started in the same call.
    EXPECT_EQ(v->GetActions().Head().type, 2);
    EXPECT_EQ(v->GetBodyPosition(), eBodyPosition_Sitting);
}

TEST_F(ActionsTest, ClimbMovesFourPixelsEveryFourteenFrames) {
    CVillager* v = Adult(0, 500, 500);
    CAction climb;
    climb.type = 9;
    climb.p[0] = 8;
    v->GetActions().Add(climb, false);
    v->StartNewBehavior();
    // One frame short of the second step: 4 pixels are gained on frame 14 and the next 4 on frame
    // 28, which also ends the climb.
    Frames(v, 27);
    EXPECT_EQ(v->GetHeight(), 4);
    EXPECT_EQ(v->GetActions().Head().type, 9);
    v->Update();
    EXPECT_EQ(v->GetHeight(), 8);
    EXPECT_TRUE(v->GetActions().IsEmpty());

    // And back down.
    climb.p[0] = 0;
    // p[0] is the height to reach, not a distance, so 0 from height 8 means climbing down. Two
    // steps of 4 pixels again take 28 frames.
    v->GetActions().Add(climb, false);
    v->StartNewBehavior();
    EXPECT_EQ(v->GetClimbDirection(), -1);
    Frames(v, 28);
    EXPECT_EQ(v->GetHeight(), 0);
    EXPECT_TRUE(v->GetActions().IsEmpty());
}

TEST_F(ActionsTest, DiveLandsByItsOffsetAndLowDivesAreSafe) {
    struct Case {
        int height, landing, facing;
    };
    // The heights 2, 0 and -5 check that a dive from little or no height still ends and does not
    // run into the 200 frame limit.
    for (Case c : {Case{30, -40, 1}, Case{30, 0, 2}, Case{2, -10, 1}, Case{0, 0, 2}, Case{-5, 0, 1}}) {
        SCOPED_TRACE(c.height);
        CVillager* v = Adult(0, 500, 500);
        ruaPoint start = v->GetPosition();
        CAction dive;
        dive.type = 10;
        dive.p[0] = 16;
        dive.p[1] = c.height;
        dive.p[2] = c.facing;
        dive.p[3] = c.landing;
        v->GetActions().Add(dive, false);
        v->StartNewBehavior();
        EXPECT_EQ(v->GetFacing(), c.facing);
        int frames = 0;
        while (!v->GetActions().IsEmpty() && frames < 200) {
            v->Update();
            ++frames;
        }
        EXPECT_LT(frames, 200);
        // The landing offset is subtracted from y, so -40 puts the diver 40 pixels further down
        // the map.
        EXPECT_EQ(v->GetY(), start.y - c.landing);
        // The diver drifts 2 pixels a frame, to the right for facing 1 and to the left for facing
        // 2. Using the counted frames checks the drift without fixing the length of the flight.
        EXPECT_EQ(v->GetX(), start.x + (c.facing == 1 ? 2 : -2) * frames);
        EXPECT_EQ(v->GetHeight(), 0);
    }
}

TEST_F(ActionsTest, SwimTurnsBackBeforeTheShoreAndEndsOffDeepWater) {
    Paint(400, 400, 800, 800, 0, eMaterial_DeepWater);
    CVillager* v = Adult(0, 600, 600);
    CAction swim;
    swim.type = 5;
    swim.p[0] = 1;
    swim.endTime = 30;
    v->GetActions().Add(swim, false);
    v->StartNewBehavior();
    for (int i = 0; i < 3000; ++i) {
        v->Update();
        ruaPoint f = v->GetFeetPoint();
        ASSERT_EQ(CContentMap::GetInstance().GetMaterial(f.x, f.y), eMaterial_DeepWater) << i;
    }

    CVillager* dry = Adult(1, 100, 100);
    dry->GetActions().Add(swim, false);
    // This villager stands outside the lake, so its swim is dropped at the start and the wait is
    // at the head before any frame runs.
    dry->PlanToWait(2, eBodyPosition_Sitting);
    dry->StartNewBehavior();
    EXPECT_EQ(dry->GetActions().Head().type, 2);
}

TEST_F(ActionsTest, WanderStaysOnTheMapAndOffBlockedCells) {
    Paint(0, 0, 2048, 2048, 1, eMaterial_Rock);
    // Everything around this clearing is rock, so a single step outside x or y 400 to 599 puts the
    // feet on a blocked cell and fails the check below.
    Paint(400, 400, 600, 600, 0, eMaterial_Grass);
    CVillager* v = Adult(0, 500, 500);
    CAction wander;
    wander.type = 1;
    wander.p[0] = 100;
    wander.endTime = 60;
    v->GetActions().Add(wander, false);
    v->StartNewBehavior();
    for (int i = 0; i < 2000; ++i) {
        v->Update();
        ruaPoint f = v->GetFeetPoint();
        ASSERT_FALSE(CContentMap::GetInstance().IsBlocked(f.x, f.y)) << i;
    }
}

TEST_F(ActionsTest, BurialFreesTheBodyOnceAndThenClearsTheQueue) {
    CVillager* body = Adult(5, 700, 700);
    body->GetPhysiology().SetHealth(0, 2);
    // The body is selected first so that the burial has a selection to drop; otherwise the checks
    // on it would prove nothing.
    Village().Select(body);
    CVillager* burier = Adult(0, 500, 500);
    // The bury action carries no target of its own. It finds the body through the slot number kept
    // in the CBehavior singleton, which must be set before the action runs.
    CBehavior::GetInstance().SetTargetVillager(5);
    CAction bury;
    bury.type = 25;
    burier->GetActions().Add(bury, false);
    burier->StartNewBehavior();
    burier->Update();
    EXPECT_FALSE(Village().IsSlotInUse(5));
    EXPECT_FALSE(body->IsSelected());
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
    EXPECT_EQ(burier->GetActions().Head().endTime, 1u);

    burier->GetActions().Add(bury, false);
    burier->PlanToWait(3, eBodyPosition_Sitting);
    burier->ClearActions();
    burier->GetActions().Add(bury, false);
    // Slot 5 is already free, so this burial finds no body. It then clears the whole queue, and
    // the wait goes with it.
    burier->PlanToWait(3, eBodyPosition_Sitting);
    burier->StartNewBehavior();
    burier->Update();
    EXPECT_TRUE(burier->GetActions().IsEmpty());

    // A slot number out of range is no body either.
    CBehavior::GetInstance().SetTargetVillager(400);
    burier->GetActions().Add(bury, false);
    burier->Update();
    EXPECT_TRUE(burier->GetActions().IsEmpty());
    // The target outlives the test in the singleton, so it is set back to no villager.
    CBehavior::GetInstance().SetTargetVillager(-1);
}

TEST_F(ActionsTest, WaitStartTakesTheBodyPositionsFrameAndFacing) {
    CVillager* v = Adult(0, 500, 500);
    // With -1 for the last two arguments the body position alone decides: lying gives frame 9 and
    // facing 1.
    v->PlanToWait(3, eBodyPosition_Lying, -1, -1);
    v->StartNewBehavior();
    EXPECT_EQ(v->GetBodyFrame(), 9);
    EXPECT_EQ(v->GetFacing(), 1);
    v->ClearActions();
    v->PlanToWait(3, eBodyPosition_Hidden, -1, 5);
    v->StartNewBehavior();
    EXPECT_EQ(v->GetFacing(), -1);
    v->ClearActions();
    v->PlanToWait(3, eBodyPosition_Sitting, 6, 5);  // head 5 suits a facing south
    v->StartNewBehavior();
    EXPECT_EQ(v->GetHead(), 5);
}

TEST_F(ActionsTest, ARemarkShowsOnTheStatusLineOnlyForTheSelectedVillager) {
    CStatusLine::GetInstance().Clear();
    // The unselected villager has to go first. In the other order the selected one's remark would
    // still be on the status line when the empty text is checked.
    for (bool selected : {false, true}) {
        CVillager* v = Adult(0, 500, 500);
        if (selected) Village().Select(v);
        CAction say(eAction_Say);
        say.p[0] = 305;
        v->GetActions().Add(say, false);
        v->StartNewBehavior();
        v->Update();
        EXPECT_STREQ(CStatusLine::GetInstance().GetText(), selected ? CTextManager::GetInstance()->GetString(305) : "");
    }
    CStatusLine::GetInstance().Clear();
}

// Empties the particle and sound pools and sets sunny weather before each test, then clears up
// before the base fixture is torn down, so counts include nothing from another test.
class TracesTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        CParticles::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        CWeather::GetInstance().SetKind(eWeather_Sunny);
    }
    void TearDown() override {
        CParticles::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        CWeather::GetInstance().Reset();
        ActionsTest::TearDown();
    }
    // The sound slots in use with that sound, owner and kind.
    static int Sounds(int sound, int owner, int kind) {
        int n = 0;
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) {
            const CSoundSources::Source* src = CSoundSources::GetInstance().GetSource(i);
            // The null check comes first because GetSource may have nothing to return for a slot.
            // The whole chain adds 0 or 1.
            n += src && src->inUse && src->sound == sound && src->owner == owner && src->kind == kind;
        }
        return n;
    }
};

TEST_F(TracesTest, ADiveIntoDeepWaterSplashesAndAShallowOneCrunches) {
    Paint(400, 400, 700, 700, 0, eMaterial_DeepWater);
    for (bool deep : {true, false}) {
        SCOPED_TRACE(deep);
        CParticles::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        // 550 lies inside the lake, which covers 400 to 699, and 200 lies on the ground outside
        // it.
        CVillager* v = Adult(0, deep ? 550 : 200, deep ? 550 : 200);
        CAction dive(eAction_Dive);
        dive.p[0] = 16;
        dive.p[1] = 30;
        dive.p[2] = 1;
        v->GetActions().Add(dive, false);
        v->StartNewBehavior();
        for (int i = 0; i < 100 && !v->GetActions().IsEmpty(); ++i) v->Update();
        EXPECT_EQ(CParticles::GetInstance().CountKind(0) > 0, deep);
        // The landing sound has owner -1, so it does not belong to the diver, and it must be added
        // exactly once.
        EXPECT_EQ(Sounds(deep ? 87 : 22, -1, eSource_OneShot), 1);
    }
}

TEST_F(TracesTest, WalkingOnSandLeavesFootprintsAndDancersRaiseDustUnlessItRains) {
    Paint(0, 0, 2048, 2048, 0, eMaterial_Sand);
    // At 150 the remainder is never whole, so the feet leave prints.
    CVillager* v = Adult(0, 500, 500);
    v->PlanToGo(1500, 500, 150, ePriority_Normal);
    v->StartNewBehavior();
    Frames(v, 60);
    EXPECT_GT(CParticles::GetInstance().CountKind(19), 0);

    for (int weather : {eWeather_Sunny, eWeather_Stormy}) {
        CParticles::GetInstance().Clear();
        CWeather::GetInstance().SetKind(weather);
        CVillager* d = Adult(1, 800, 800);
        CAction dance(eAction_Dance);
        dance.endTime = 100;
        d->GetActions().Add(dance, false);
        d->StartNewBehavior();
        // Dust is raised by chance on single frames, so a long dance is needed before its presence
        // or absence means much.
        Frames(d, 600);
        EXPECT_EQ(CParticles::GetInstance().CountKind(4) > 0, weather == eWeather_Sunny) << weather;
    }
}

TEST_F(TracesTest, InstantParticlesAndTheVillagersOwnSounds) {
    Advance(5);  // an instant action's end time 1 then lies in the past
    CVillager* v = Adult(7, 500, 500);
    CAction at(eAction_EmitParticles);
    at.p[0] = 2;
    at.p[1] = 300;
    at.p[2] = 310;
    CAction play(eAction_PlaySound);
    play.p[0] = 27;
    // Action parameters are integers, so the volume travels as the bit pattern of the float and
    // not as a rounded number.
    play.p[1] = CAction::FloatBits(0.5f);
    play.p[2] = eSource_OneShot;
    v->GetActions().Add(at, false);
    v->GetActions().Add(play, false);
    v->StartNewBehavior();
    // More frames than actions: a count of exactly 1 below shows that an instant action does not
    // fire again while it waits to leave the queue.
    Frames(v, 4);
    EXPECT_EQ(CParticles::GetInstance().CountKind(2), 1);
    EXPECT_EQ(Sounds(27, 7, eSource_OneShot), 1);
}

}  // namespace
