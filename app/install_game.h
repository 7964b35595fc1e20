#pragma once
// Wires the game object's seams to the parts above it: the owners of the
// saved regions, the new game's world and village steps, and the receiver of
// the tips and awards the tribe's stores trigger. Run once the game object
// exists, before the application starts; the game executable and the driver
// both reach it through RunGame.
void InstallGame();

// The developer tools of the editors program: the editor switcher and the
// debugger take their part of the game screen's input and drawing, the
// village's page is the debugger's first, and DebugPrint lines go onto the
// debugger's page. Run before RunGame; the player's program never runs it.
void InstallEditors();
