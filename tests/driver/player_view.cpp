/*
 * Keeps a stack of the dialogs now running modally and writes what the game shows as lines of
 * text. InstallDialogWatch hands two runner functions to the tip and event managers; each pushes a
 * record of its dialog, runs it, and pops the record once the modal loop returns. DumpDialog reads
 * the top of that stack, so it finds a dialog only when called from inside such a loop. The
 * villager, story and roster dumps need no such record, as they ask the game's singletons
 * directly.
 */
#include "tests/driver/player_view.h"

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/game.h"
#include "game/game.h"
#include "screens/story_player.h"
#include "sim/progress/hint_bubble.h"
#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"

namespace hl_driver {

namespace {

// The dialogs running now, innermost last: a tip's bubble leaves its
// screen live, so an island event can come up inside it, and a tip inside an
// event.
struct Running {
    // One of bubble and event is set in each record, the other null. DumpDialog tests bubble and
    // otherwise dereferences event, so a record with neither would crash it.
    CHintBubble* bubble = nullptr;
    int tip = -1;
    CIslandEventDialog* event = nullptr;
};
std::vector<Running> g_running;

// As the game's own runner does it, with the bubble remembered meanwhile.
int RunWatchedBubble(int tipId, int placementKind, int x, int y, bool mapMarker, ruaScene* screen) {
    CHintBubble bubble(tipId, placementKind, x, y, mapMarker);
    // The record points into this call's own frame, so it has to be popped before the return
    // destroys the bubble.
    g_running.push_back(Running{&bubble, tipId, nullptr});
    const int result = bubble.RunModal(screen, true);
    g_running.pop_back();
    return result;
}

void RunWatchedEvent(CIslandEventDialog& dialog, ruaScene* owner) {
    g_running.push_back(Running{nullptr, -1, &dialog});
    dialog.RunModal(owner, false);
    g_running.pop_back();
}

// One line of text, quotes and line breaks turned into blanks.
std::string OneLine(const char* text) {
    // A null text becomes an empty string, as a std::string must not be built from null.
    std::string s = text ? text : "";
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '"') c = ' ';
    return s;
}

void PutRect(std::ostream& out, const char* name, ruaScene& owner, int id) {
    // The cast gives null for a child that is not a button as well as for none. Such a child, like
    // a hidden button, adds nothing to the line, so a name left out means no visible button.
    auto* button = dynamic_cast<ruaButton*>(owner.FindChild(id));
    if (!button || !button->IsVisible()) return;
    ruaRect r;
    button->GetRect(r);
    out << " " << name << " " << r.left << "," << r.top << "," << r.GetWidth() << "," << r.GetHeight();
}

}  // namespace

void InstallDialogWatch() {
    CTipManager::GetInstance().SetBubbleRunner(RunWatchedBubble);
    CIslandEventManager::SetDialogRunner(RunWatchedEvent);
}

void DumpDialog(std::ostream& out) {
    if (g_running.empty()) {
        out << "dialog none\n";
        return;
    }
    const Running& top = g_running.back();
    if (top.bubble) {
        out << "dialog bubble tip " << top.tip;
        PutRect(out, "ok", *top.bubble, CHintBubble::kOkId);
        out << "\n";
    } else {
        CIslandEventDialog& event = *top.event;
        out << "dialog event choice " << event.GetChoice();
        PutRect(out, "ok", event, CIslandEventDialog::eButton_OK);
        PutRect(out, "a", event, CIslandEventDialog::eButton_ChoiceA);
        PutRect(out, "b", event, CIslandEventDialog::eButton_ChoiceB);
        out << "\ndialog_title " << OneLine(event.GetTitle()) << "\ndialog_text " << OneLine(event.GetText())
            << "\n";
    }
}

void DumpVillagerBodies(std::ostream& out) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    const CVillagerEffects* effects = &CVillagerEffects::GetInstance();
    for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) {
        // The slot is checked first because the villager pointer is dereferenced without a test.
        if (!village.IsSlotInUse(slot)) continue;
        const CVillager& v = *village.GetVillager(slot);
        const CVillagerPhysiology& body = v.GetPhysiology();
        const ruaPoint feet = v.GetFeetPoint();
        // The scale goes out in hundredths, and the added half makes the cast round to the
        // nearest: 0.756 becomes 75.6, then 76.1, then 76.
        out << "villager_body " << slot << " feet " << feet.x << "," << feet.y << " scale "
            << static_cast<int>(v.GetDrawScale() * 100.0f + 0.5f) << " chief " << body.IsChief() << " pregnant "
            << body.IsPregnant() << " sick " << body.IsSick() << " held " << v.IsHeld() << " job " << body.GetJob()
            << " effects ";
        int shown = 0;
        for (int i = 0; i < v.GetTimedEffectCount(); ++i) {
            const CVillagerTimedEffect& e = v.GetTimedEffect(i);
            // Effects are told apart by the address of their source, so those put on by anything
            // but the CVillagerEffects singleton are left out.
            if (e.source != effects) continue;
            // The count is still zero at the first handle, so commas come only between handles: 3
            // and 5 give "3,5".
            out << (shown++ ? "," : "") << e.handle;
        }
        out << (shown ? "\n" : "-\n");
    }
}

void DumpStoryAndRoster(std::ostream& out) {
    const CStoryPlayer& story = CStoryPlayer::GetInstance();
    out << "story sequence " << story.GetSequence() << " page " << story.GetPage() << "\n";
    const CRosterOfTheDead& roster = CRosterOfTheDead::GetInstance();
    out << "dead_roster records " << roster.CountRecords() << " graves " << roster.CountGraves() << "\n";
    for (int i = 0; i < CRosterOfTheDead::kRecords; ++i) {
        const CDeadVillagerRecord* r = roster.GetRecord(i);
        // Unused records are skipped without renumbering, so the printed index is the record's own
        // and may jump.
        if (!r || !r->IsUsed()) continue;
        out << "dead " << i << " " << OneLine(r->name) << " age " << r->age << " cause " << r->causeOfDeath << "\n";
    }
}

void DumpPlayerView(std::ostream& out) {
    DumpDialog(out);
    DumpVillagerBodies(out);
    DumpStoryAndRoster(out);
}

void ForceIslandEventNow() {
    // Only the due time is moved; raising the event is left to the game. The cast drops any
    // fraction, so the time is never later than the clock: 612.8 gives 612.
    if (auto* game = static_cast<CGame*>(ruaGame::Get()))
        game->GetBlock().nextIslandEventTime = static_cast<uint32_t>(game->GetElapsedSeconds());
}

}  // namespace hl_driver
