#pragma once
// Makes the screens known to the game application. The game executable and
// the headless driver call it once before the game runs.
void InstallScreens();
