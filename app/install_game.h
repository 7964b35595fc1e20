#pragma once
// Wires the game object's seams to the parts above it: the owners of the
// saved regions, the new game's world and village steps, and the receiver of
// the tips and awards the tribe's stores trigger. Run once the game object
// exists, before the application starts; the game executable and the driver
// both reach it through RunGame.
void InstallGame();
