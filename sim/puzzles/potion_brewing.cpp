/*
 * Turns three herbs dropped in the pot into a potion or an explosion. OnPutDown stores each herb
 * and advances the puzzle manager, whose third step calls OnComplete; that rolls against the
 * alchemy research level and goes on to Brew or Explode. The potion's number then stays in
 * potion_, where OnVillagerAction hands it to drinkers until Clear empties the pot. The recipe
 * table and its found marks outlive each brew.
 */
#include "sim/puzzles/potion_brewing.h"

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/research_levels.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "sim/progress/awards.h"
#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"

namespace {

// The built recipes, in their order: herbs a, b, c (1-7) and the effect.
struct BuiltRecipe {
    // Herbs count from 1 here; BuildRecipes adds 30, so 5 becomes item 35.
    int8_t a, b, c, effect;
};
// The seven mixes left out are those with both herb 6 and herb 7, which Brew adds on first use.
// Rows must keep their places, because a save records found recipes by index alone.
constexpr BuiltRecipe kBuilt[CPotionBrewing::kBuiltRecipes] = {
    {5, 5, 5, 12}, {5, 5, 3, 10}, {5, 5, 4, 25}, {5, 5, 1, 36}, {5, 5, 2, 17}, {5, 5, 6, 37}, {5, 5, 7, 26},
    {5, 3, 4, 21}, {5, 3, 1, 8},  {5, 3, 2, 11}, {5, 3, 6, 30}, {5, 3, 7, 32}, {5, 4, 1, 2},  {5, 4, 2, 2},
    {5, 4, 6, 2},  {5, 4, 7, 2},  {5, 1, 2, 38}, {5, 1, 6, 1},  {5, 1, 7, 32}, {5, 2, 6, 5},  {5, 2, 7, 4},
    {3, 3, 3, 35}, {5, 3, 3, 17}, {3, 3, 4, 0},  {3, 3, 1, 18}, {3, 3, 2, 9},  {3, 3, 6, 29}, {3, 3, 7, 29},
    {3, 4, 1, 23}, {3, 4, 2, 24}, {3, 4, 6, 2},  {3, 4, 7, 3},  {3, 1, 2, 15}, {3, 2, 6, 19}, {3, 2, 7, 19},
    {3, 1, 6, 20}, {3, 1, 7, 20}, {4, 4, 4, 31}, {5, 4, 4, 20}, {3, 4, 4, 20}, {4, 4, 1, 8},  {4, 4, 2, 20},
    {4, 4, 6, 27}, {4, 4, 7, 0},  {4, 1, 2, 6},  {4, 1, 6, 23}, {4, 1, 7, 23}, {4, 2, 6, 0},  {4, 2, 7, 39},
    {1, 1, 1, 7},  {5, 1, 1, 7},  {3, 1, 1, 0},  {4, 1, 1, 34}, {1, 1, 2, 0},  {1, 1, 6, 0},  {1, 1, 7, 33},
    {1, 2, 6, 0},  {1, 2, 7, 0},  {2, 2, 2, 19}, {5, 2, 2, 40}, {3, 2, 2, 9},  {4, 2, 2, 21}, {1, 2, 2, 0},
    {2, 2, 6, 14}, {2, 2, 7, 13}, {6, 6, 6, 16}, {7, 7, 7, 22}, {5, 6, 6, 5},  {5, 7, 7, 2},  {3, 6, 6, 5},
    {3, 7, 7, 2},  {4, 6, 6, 28}, {4, 7, 7, 28}, {1, 6, 6, 21}, {1, 7, 7, 21}, {2, 6, 6, 5},  {2, 7, 7, 0},
};

// A brew with Herb 6 that no recipe knows yet makes a potion of running.
constexpr int kHerb6 = 36;
constexpr int kUnknownWithHerb6 = 24;
constexpr int kNoEffect = 0;

// The pot's bubbling and the explosion, at the pot.
constexpr ruaPoint kPot{395, 1300};
constexpr int kBubbleKind = 21;
constexpr int kBubbleRate = 20;
constexpr int kBlastRate = 100;
constexpr int kBlastPuffs = 3;
constexpr int kCloudKind = 5;
constexpr int kDebrisKind = 1;
constexpr int kResearchers = 3;
constexpr int kRunningAway = 7;
constexpr int kFailedPotion = 398;      // eSayFailedPotion
constexpr int kCantDrinkAgain = 423;    // eSayCantDrinkAgain
constexpr int kTipFirstFailure = 693;   // eTipFirstAlchemyFailure
constexpr int kBlastShakeSeconds = 7;
constexpr int kWatchSeconds = 3;
constexpr int kNoCause = -1;

// The potion's glow by its effect: a particle kind and its place.
struct Glow {
    int kind;
    ruaPoint at;
};
// Effects not listed, 0 and 24 among them, take the last glow.
Glow GlowOf(int effect) {
    switch (effect) {
        case 2: case 8: case 13: case 14: case 16: case 20: case 21:
        case 22: case 23: case 25: case 28: case 31: case 34:
            return {5, {365, 1230}};
        case 3: case 4: case 5: case 9: case 17: case 19: case 30:
            return {16, {385, 1290}};
        case 11: case 26: case 27:
            return {3, {380, 1290}};
        default:
            return {26, {385, 1290}};
    }
}

}  // namespace

CPotionBrewing& CPotionBrewing::GetInstance() {
    static CPotionBrewing pot;
    return pot;
}

CPotionBrewing::CPotionBrewing() { BuildRecipes(); }

// Gives each herb kind a two-bit counter and adds them up, so order drops out: herbs 35, 35 and 33
// make 256 + 256 + 16 = 528 either way round. Three of a kind reach 3, the most two bits hold, so
// no counter spills into the next. Ids outside 31 to 37 add nothing.
uint32_t CPotionBrewing::Key(int a, int b, int c) {
    uint32_t key = 0;
    for (int herb : {a, b, c}) {
        const int k = herb - kFirstHerb;
        if (k >= 0 && k < kHerbKinds) key += 1u << (2 * k);
    }
    return key;
}

void CPotionBrewing::BuildRecipes() {
    recipeCount_ = 0;
    for (const BuiltRecipe& r : kBuilt)
        AddRecipe(kFirstHerb - 1 + r.a, kFirstHerb - 1 + r.b, kFirstHerb - 1 + r.c, r.effect);
}

// Clear has the manager reset this puzzle, which leads back here; without the flag the two would
// call each other without end.
void CPotionBrewing::Reset() {
    // The pot's own emptying resets this puzzle and must keep the recipes.
    if (keepRecipes_) return;
    BuildRecipes();
    Clear();
}

// The manager's step count goes back to 0 together with herbCount_, so the next herb is the first
// in both places.
void CPotionBrewing::Clear() {
    herbCount_ = 0;
    potion_ = -1;
    if (emitter_ != -1) CParticleEmitters::GetInstance().Release(emitter_);
    if (particle_ != -1) CParticles::GetInstance().Release(particle_);
    emitter_ = -1;
    particle_ = -1;
    keepRecipes_ = 1;
    CPuzzleManager::GetInstance().ResetPuzzle(ePuzzle_PotionBrewing);
    keepRecipes_ = 0;
}

const CPotionBrewing::Recipe& CPotionBrewing::GetRecipe(int i) const {
    static const Recipe none;
    return i >= 0 && i < recipeCount_ ? recipes_[i] : none;
}

// Does not look for an equal key. FindRecipe stops at the first match and would never reach a
// duplicate, so Brew searches before it adds.
int CPotionBrewing::AddRecipe(int a, int b, int c, int effect) {
    if (recipeCount_ >= kMaxSavedRecipes) return -1;
    Recipe& r = recipes_[recipeCount_];
    r.key = Key(a, b, c);
    r.effect = effect;
    r.herbA = a;
    r.herbB = b;
    r.herbC = c;
    r.discovered = 0;
    return recipeCount_++;
}

int CPotionBrewing::FindRecipe(int a, int b, int c) const {
    const uint32_t key = Key(a, b, c);
    for (int i = 0; i < recipeCount_; ++i)
        if (recipes_[i].key == key) return i;
    return -1;
}

int CPotionBrewing::CountDiscovered() const {
    int n = 0;
    for (int i = 0; i < recipeCount_; ++i) n += recipes_[i].discovered != 0;
    return n;
}

// A mix without a row gets one only if it holds herb 6: herbs 36, 37 and 31 give effect 24 the
// first time and are an ordinary found recipe afterwards. If no row is found or added, as with a
// full table, the answer is 0 and nothing is marked.
int CPotionBrewing::Brew(int a, int b, int c) {
    int i = FindRecipe(a, b, c);
    if (i < 0 && (a == kHerb6 || b == kHerb6 || c == kHerb6)) i = AddRecipe(a, b, c, kUnknownWithHerb6);
    if (i < 0) return kNoEffect;
    // Marked before the count, so the fiftieth recipe earns the award in the very brew that finds
    // it.
    recipes_[i].discovered = 1;
    if (CountDiscovered() >= kAwardRecipes) CAwards::GetInstance().Award(kAward);
    return recipes_[i].effect;
}

void CPotionBrewing::ShowPotion() {
    const Glow glow = GlowOf(potion_);
    particle_ = CParticles::GetInstance().Add(glow.kind, glow.at.x, glow.at.y, 1, true, eMotion_Rise, 5, false);
}

void CPotionBrewing::ApplyToWorld() {
    if (HasPotion()) ShowPotion();
}

// Reads one found flag per recipe index and the count at byte 100. Both checks come before the
// first write, so a refused record changes nothing.
int CPotionBrewing::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t count = in.I32(kCountOffset);
    if (count < 0 || count > kMaxSavedRecipes) return -1;
    recipeCount_ = count;
    for (int i = 0; i < count; ++i) recipes_[i].discovered = in.U8(static_cast<size_t>(i));
    return kRecordSize;
}

int CPotionBrewing::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    for (int i = 0; i < recipeCount_; ++i) out.U8(static_cast<size_t>(i), recipes_[i].discovered);
    out.I32(kCountOffset, recipeCount_);
    return kRecordSize;
}

// A herb counts only from a villager at alchemy work whose feet are on the pot, and only while
// fewer than three are in.
void CPotionBrewing::OnPutDown(CVillager* villager, int itemId) {
    if (!villager || villager->GetBehavior() != CAlchemyTable::kAlchemyBehavior || herbCount_ >= kPotHerbs) return;
    const ruaPoint feet = villager->GetFeetPoint();
    if (CContentMap::GetInstance().GetObject(feet.x, feet.y) != eObject_AlchemyPot) return;
    // Stored before Advance, because the third Advance runs OnComplete inside this call, and that
    // reads all three herbs.
    herbs_[herbCount_++] = itemId;
    CPuzzleManager::GetInstance().Advance(ePuzzle_PotionBrewing);
}

// Drinking leaves potion_ as it is, so one brew can serve several villagers. Effect 0 still counts
// as a potion, since an empty pot is -1.
void CPotionBrewing::OnVillagerAction(CVillager* villager, int) {
    if (!villager || !HasPotion()) return;
    if (!villager->AddTimedEffect(&CVillagerEffects::GetInstance(), potion_, 0, 0, 0))
        CStatusLine::GetInstance().ShowNumber(kCantDrinkAgain, -1);
}

void CPotionBrewing::OnComplete() {
    CVillager* alchemist = CAlchemyTable::GetInstance().GetAlchemist();
    if (alchemist) {
        alchemist->ClearActions();
        alchemist->PlanToReachAndWatch(kWatchSeconds);
        alchemist->StartNewBehavior();
    }
    const int r = randN(100);
    const int level = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eAlchemy);
    // The roll must beat 30 at level 1, 15 at level 2 and 0 at level 3, where a roll of 0 still
    // blows up. A blast returns before Brew, so it marks no recipe as found.
    if (r <= 30 - 15 * (level - 1)) {
        Explode(alchemist);
        return;
    }
    potion_ = Brew(herbs_[0], herbs_[1], herbs_[2]);
    // An emitter left running would bubble on for good.
    if (emitter_ != -1) CParticleEmitters::GetInstance().Release(emitter_);
    emitter_ = CParticleEmitters::GetInstance().Add(kPot.x, kPot.y, kBubbleRate, kBubbleKind, 0);
    ShowPotion();
    CAlchemyTable::GetInstance().StartPotionTimer();
}

void CPotionBrewing::Explode(CVillager* alchemist) {
    CParticleEmitters::GetInstance().Add(kPot.x, kPot.y, kBlastRate, kBubbleKind, kBlastPuffs);
    CSoundBank::GetInstance()->Play(eSound_FireWhoosh);
    CParticles& particles = CParticles::GetInstance();
    for (int i = 0; i < 2; ++i) particles.Add(kCloudKind, kPot.x, kPot.y, 1, false, eMotion_Rise, 5, false);
    for (int i = 0; i < 5; ++i) particles.Add(kDebrisKind, kPot.x, kPot.y, 1, false, eMotion_Thrown, 6, false);
    CStatusLine::GetInstance().ShowNumber(kFailedPotion, -1);
    // Runs before the alchemist's own plan below, which clears any actions this switch may have
    // given that villager.
    CVillagerManager::GetInstance().SwitchBehavior(kResearchers, kRunningAway);
    if (alchemist) {
        CVillagerPhysiology& body = alchemist->GetPhysiology();
        // The blast hurts but never kills.
        int health = body.GetHealth() - (randN(40) + 30);
        // With health 50 and a roll of 25 the loss is 55, and the resulting -5 becomes 1.
        if (health <= 0) health = 1;
        body.SetHealth(health, kNoCause);
        alchemist->ClearActions();
        alchemist->PlanToShakeHead(kBlastShakeSeconds, eBodyPosition_Sitting);
        alchemist->StartNewBehavior();
    }
    CTipManager::GetInstance().Queue(kTipFirstFailure, 0, false);
    CAlchemyTable::GetInstance().ResetBrewing();
}
