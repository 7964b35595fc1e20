#pragma once
// What a player sees that the base state dump leaves out, as dump lines: the
// popup on the screen (a tip's bubble or an island event, with its buttons),
// each villager's body (feet, size, chief's robe, pregnancy, sickness, the
// potions it is under), the story being told and the roster of the dead.
// And the driver's own levers that no player has: an island event made due.
#include <ostream>

namespace hl_driver {

// Puts in the tip manager's and the island events' dialog runners, which run
// the game's own dialogs as before and remember the one on the screen.
void InstallDialogWatch();

// "dialog bubble tip T ok X,Y,W,H" or "dialog event choice C ok ... a ... b
// ..." with "dialog_title TEXT" and "dialog_text TEXT"; "dialog none".
void DumpDialog(std::ostream& out);
// "villager_body SLOT feet X,Y scale S chief C pregnant P sick S held H job J
// effects E,E" for every slot in use (effects "-" for none).
void DumpVillagerBodies(std::ostream& out);
// "story sequence S page P", "dead_roster records N graves G" and
// "dead I NAME age A cause C" per record.
void DumpStoryAndRoster(std::ostream& out);
// All of the above.
void DumpPlayerView(std::ostream& out);

// The next island event is due at the game clock's now.
void ForceIslandEventNow();

}  // namespace hl_driver
