/*
 * Maps a behaviour id to a static script function and keeps two numbers set aside for particular
 * behaviours. The constructor fills the slots through the private group functions, which enter
 * their scripts by id, and Execute then finds the slot and calls its function on the villager.
 * Scripts are static, so they have no table of their own: one that needs a stored number has to
 * ask GetInstance() for it, and a number set on another CBehavior object is not seen there.
 */
#pragma once
// The behaviour table: every BehaviorId 0-199 names one script, a static
// function that labels the villager, fills its action queue and starts it.
// Starting a behaviour always goes through CVillager::StartBehavior, which
// records the id and asks the table to run the script. The table also holds
// the two values villager code hands to particular scripts.
//
// Scripts live in one file per group (behaviors_<group>.cpp); each group's
// Register function enters its scripts into the table.
#include <cstdint>

#include "sim/behaviours/behavior_args.h"

// A forward declaration is enough because this header names CVillager only in references; a file
// whose scripts call its methods has to include villager.h itself.
class CVillager;

class CBehavior {
public:
    // Sizes slots_ and bounds the id checks in Register, RegisterWithParams and HasScript, so 199
    // is the last usable id and 200 is refused.
    static constexpr int kCount = 200;
    using PlainScript = void (*)(CVillager&);
    using ParamScript = void (*)(CVillager&, const CBehaviorArgs& params);

    // The game's table, built on first use.
    static CBehavior& GetInstance();
    // A table with every script registered.
    CBehavior();

    // Replaces the whole slot, so an id entered twice keeps just the last script, of whichever
    // kind. An id outside the table is dropped without any sign to the caller. A null script
    // leaves the slot as good as empty, since HasScript then answers false.
    void Register(BehaviorId id, PlainScript script);
    // Marks the slot so that Execute passes the argument block on. The script receives a reference
    // to the caller's block, so it should copy what it wants to keep after it returns; integers
    // that were not written in a fresh block read as 0.
    void RegisterWithParams(BehaviorId id, ParamScript script);
    // Runs the script of slot id (with params when it takes them; plain
    // scripts never see them); false when the slot holds no script or id is
    // outside 0-199.
    bool Execute(CVillager& villager, BehaviorId id, const CBehaviorArgs& params) const;
    // Looks only at the pointer that takesParams selects. Execute relies on this test for both the
    // range and the null check, so it has to come before any use of the slot.
    bool HasScript(BehaviorId id) const;
    // Answers false for an empty or out-of-range id too, so false alone does not mean that a plain
    // script is there; ask HasScript for that.
    bool TakesParams(BehaviorId id) const;

    // How long behaviour 52 (sitting) sits; set by a successful heal.
    void SetSitDuration(int seconds) { sitDuration_ = seconds; }
    // Is 0 until the first SetSitDuration. Reading does not clear it, so a second sitting lasts as
    // long as the first unless a new value is set in between.
    int GetSitDuration() const { return sitDuration_; }
    // The body that behaviour 81 and the burial action carry away (a slot
    // index, not checked here).
    void SetTargetVillager(int slot) { targetVillager_ = slot; }
    // Starts at 0, which cannot be told apart from a target deliberately set to slot 0, so the
    // setter has to run before the value means anything.
    int GetTargetVillager() const { return targetVillager_; }

    // The scripts, by id; 20 and 157 have none.
    static void Behavior0(CVillager& villager);
    static void Behavior1(CVillager& villager);
    static void Behavior2(CVillager& villager);
    static void Behavior3(CVillager& villager);
    static void Behavior4(CVillager& villager);
    // Stands still for one fixed wait, with no draw, so it takes the same time on each run.
    static void Behavior5(CVillager& villager);
    static void Behavior6(CVillager& villager);
    // The second parameter makes this a ParamScript, which only RegisterWithParams accepts;
    // passing it to Register does not compile because the pointer types differ. The same holds for
    // each script below that takes params.
    static void Behavior7(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior8(CVillager& villager);
    static void Behavior9(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior10(CVillager& villager);
    static void Behavior11(CVillager& villager);
    static void Behavior12(CVillager& villager);
    static void Behavior13(CVillager& villager);
    // The body is empty but the id is registered, so HasScript(14) is true and Execute(…, 14, …)
    // returns true although nothing was queued.
    static void Behavior14(CVillager& villager);
    static void Behavior15(CVillager& villager);
    static void Behavior16(CVillager& villager);
    static void Behavior17(CVillager& villager);
    static void Behavior18(CVillager& villager);
    static void Behavior19(CVillager& villager);
    static void Behavior21(CVillager& villager);
    static void Behavior22(CVillager& villager);
    static void Behavior23(CVillager& villager);
    static void Behavior24(CVillager& villager);
    static void Behavior25(CVillager& villager);
    static void Behavior26(CVillager& villager);
    static void Behavior27(CVillager& villager);
    static void Behavior28(CVillager& villager);
    static void Behavior29(CVillager& villager);
    static void Behavior30(CVillager& villager);
    static void Behavior31(CVillager& villager);
    static void Behavior32(CVillager& villager);
    static void Behavior33(CVillager& villager);
    static void Behavior34(CVillager& villager);
    static void Behavior35(CVillager& villager);
    static void Behavior36(CVillager& villager);
    static void Behavior37(CVillager& villager);
    static void Behavior38(CVillager& villager);
    static void Behavior39(CVillager& villager);
    static void Behavior40(CVillager& villager);
    static void Behavior41(CVillager& villager);
    static void Behavior42(CVillager& villager);
    static void Behavior43(CVillager& villager);
    static void Behavior44(CVillager& villager, const CBehaviorArgs& params);
    // Two rounds of pacing and resting in the sick bay, each with its own draw, so the same
    // pattern can come up twice.
    static void Behavior45(CVillager& villager);
    static void Behavior46(CVillager& villager);
    static void Behavior47(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior48(CVillager& villager, const CBehaviorArgs& params);
    // Looks at the map around the villager's feet before planning, so the step it picks is one
    // that was open when the script ran.
    static void Behavior49(CVillager& villager);
    static void Behavior50(CVillager& villager);
    static void Behavior51(CVillager& villager);
    // Takes the sitting time from the GetInstance() table when the script runs; a later
    // SetSitDuration does not reach a wait that is already queued.
    static void Behavior52(CVillager& villager);
    static void Behavior53(CVillager& villager);
    static void Behavior54(CVillager& villager);
    static void Behavior55(CVillager& villager);
    static void Behavior56(CVillager& villager);
    static void Behavior57(CVillager& villager);
    static void Behavior58(CVillager& villager);
    static void Behavior59(CVillager& villager);
    static void Behavior60(CVillager& villager);
    static void Behavior61(CVillager& villager);
    static void Behavior62(CVillager& villager);
    static void Behavior63(CVillager& villager);
    static void Behavior64(CVillager& villager);
    static void Behavior65(CVillager& villager);
    static void Behavior66(CVillager& villager);
    static void Behavior67(CVillager& villager);
    static void Behavior68(CVillager& villager);
    static void Behavior69(CVillager& villager);
    static void Behavior70(CVillager& villager);
    static void Behavior71(CVillager& villager);
    static void Behavior72(CVillager& villager);
    static void Behavior73(CVillager& villager);
    static void Behavior74(CVillager& villager);
    static void Behavior75(CVillager& villager);
    static void Behavior76(CVillager& villager);
    static void Behavior77(CVillager& villager);
    static void Behavior78(CVillager& villager);
    static void Behavior79(CVillager& villager);
    static void Behavior80(CVillager& villager);
    static void Behavior81(CVillager& villager);
    static void Behavior82(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior83(CVillager& villager);
    static void Behavior84(CVillager& villager);
    static void Behavior85(CVillager& villager);
    static void Behavior86(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior87(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior88(CVillager& villager);
    // Behavior97 also calls this directly as a building block, so it has to go on adding to the
    // queue without clearing or starting it.
    static void Behavior89(CVillager& villager);
    static void Behavior90(CVillager& villager);
    static void Behavior91(CVillager& villager);
    static void Behavior92(CVillager& villager);
    static void Behavior93(CVillager& villager);
    static void Behavior94(CVillager& villager);
    // Can refuse: a villager that dislikes children mostly gets its actions cleared instead of a
    // story.
    static void Behavior95(CVillager& villager);
    static void Behavior96(CVillager& villager);
    static void Behavior97(CVillager& villager);
    static void Behavior98(CVillager& villager);
    static void Behavior99(CVillager& villager);
    static void Behavior100(CVillager& villager);
    static void Behavior101(CVillager& villager);
    static void Behavior102(CVillager& villager);
    static void Behavior103(CVillager& villager);
    static void Behavior104(CVillager& villager);
    static void Behavior105(CVillager& villager);
    static void Behavior106(CVillager& villager);
    static void Behavior107(CVillager& villager);
    static void Behavior108(CVillager& villager);
    static void Behavior109(CVillager& villager);
    static void Behavior110(CVillager& villager);
    static void Behavior111(CVillager& villager);
    static void Behavior112(CVillager& villager);
    static void Behavior113(CVillager& villager);
    static void Behavior114(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior115(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior116(CVillager& villager);
    static void Behavior117(CVillager& villager);
    static void Behavior118(CVillager& villager);
    static void Behavior119(CVillager& villager);
    static void Behavior120(CVillager& villager);
    static void Behavior121(CVillager& villager);
    static void Behavior122(CVillager& villager);
    static void Behavior123(CVillager& villager);
    static void Behavior124(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior125(CVillager& villager, const CBehaviorArgs& params);
    static void Behavior126(CVillager& villager);
    static void Behavior127(CVillager& villager);
    static void Behavior128(CVillager& villager);
    // Depends on the villager's current job, which picks the place to stand and the way to point;
    // the other scripts of the chief's group do not read the job.
    static void Behavior129(CVillager& villager);
    static void Behavior130(CVillager& villager);
    static void Behavior131(CVillager& villager);
    // Serves the leader and the dancers alike; the role only decides whether sparkles may be
    // added.
    static void Behavior132(CVillager& villager);
    static void Behavior133(CVillager& villager);
    static void Behavior134(CVillager& villager);
    static void Behavior135(CVillager& villager);
    // Shares its whole plan with Behavior133 through one helper, so a change to that look changes
    // both.
    static void Behavior136(CVillager& villager);
    static void Behavior137(CVillager& villager);
    static void Behavior138(CVillager& villager);
    static void Behavior139(CVillager& villager);
    static void Behavior140(CVillager& villager);
    static void Behavior141(CVillager& villager);
    static void Behavior142(CVillager& villager);
    static void Behavior143(CVillager& villager);
    static void Behavior144(CVillager& villager);
    static void Behavior145(CVillager& villager);
    static void Behavior146(CVillager& villager);
    static void Behavior147(CVillager& villager);
    static void Behavior148(CVillager& villager);
    static void Behavior149(CVillager& villager);
    static void Behavior150(CVillager& villager);
    static void Behavior151(CVillager& villager);
    static void Behavior152(CVillager& villager);
    static void Behavior153(CVillager& villager);
    static void Behavior154(CVillager& villager);
    static void Behavior155(CVillager& villager);
    static void Behavior156(CVillager& villager);
    static void Behavior158(CVillager& villager);
    static void Behavior159(CVillager& villager);
    static void Behavior160(CVillager& villager);
    static void Behavior161(CVillager& villager);
    static void Behavior162(CVillager& villager);
    static void Behavior163(CVillager& villager);
    static void Behavior164(CVillager& villager);
    static void Behavior165(CVillager& villager);
    static void Behavior166(CVillager& villager);
    static void Behavior167(CVillager& villager);
    static void Behavior168(CVillager& villager);
    static void Behavior169(CVillager& villager);
    static void Behavior170(CVillager& villager);
    static void Behavior171(CVillager& villager);
    static void Behavior172(CVillager& villager);
    static void Behavior173(CVillager& villager);
    static void Behavior174(CVillager& villager);
    static void Behavior175(CVillager& villager);
    static void Behavior176(CVillager& villager);
    static void Behavior177(CVillager& villager);
    static void Behavior178(CVillager& villager);
    static void Behavior179(CVillager& villager);
    static void Behavior180(CVillager& villager);
    static void Behavior181(CVillager& villager);
    static void Behavior182(CVillager& villager);
    static void Behavior183(CVillager& villager);
    static void Behavior184(CVillager& villager);
    static void Behavior185(CVillager& villager);
    static void Behavior186(CVillager& villager);
    static void Behavior187(CVillager& villager);
    // Can be run for the chief or for another villager; only the label tells the two apart.
    static void Behavior188(CVillager& villager);
    static void Behavior189(CVillager& villager);
    static void Behavior190(CVillager& villager);
    static void Behavior191(CVillager& villager);
    static void Behavior192(CVillager& villager);
    static void Behavior193(CVillager& villager);
    static void Behavior194(CVillager& villager);
    static void Behavior195(CVillager& villager);
    static void Behavior196(CVillager& villager);
    static void Behavior197(CVillager& villager);
    static void Behavior198(CVillager& villager);
    static void Behavior199(CVillager& villager);

private:
    // Holds one script. The two Register methods set one pointer and null the other, and
    // takesParams says which one to call; a default slot has both null, which HasScript reads as
    // no script.
    struct Slot {
        PlainScript plain = nullptr;
        ParamScript withParams = nullptr;
        // Acts as a flag: 0 picks plain and 1 picks withParams. It is stored apart from the
        // pointers, so anything that writes a slot has to keep the two in step.
        uint8_t takesParams = 0;
    };

    // One per group of scripts, each in its own file.
    void RegisterLeisure();       // leisure, play and rest
    void RegisterCuriosity();     // curiosity
    void RegisterWork();          // work and chores
    void RegisterCare();          // care, health and family
    void RegisterReactions();     // reactions, gatherings and celebrations
    void RegisterChief();         // the chief's acts
    void RegisterPuzzleWork();    // puzzle and job work
    void RegisterPotions();       // potions and alchemy
    void RegisterChores();        // chores, weather and island events
    void RegisterChildren();      // children, and parents with babies

    // Indexed directly by behaviour id, with no search. The slots start out empty, so an id that
    // no group enters stays without a script and Execute refuses it.
    Slot slots_[kCount];
    int32_t sitDuration_ = 0;
    int32_t targetVillager_ = 0;
};
