#pragma once
// Puts every puzzle object that is built in its place in the puzzle manager
// (the others stay record keepers). The game does it once at start-up; the
// saved-game fuzz target does the same.
void PlacePuzzleObjects();
