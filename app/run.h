#pragma once
// The program's life from the single-instance check to teardown: the game
// object with its seams installed, then the application. main() and the
// headless driver both run it. Always returns 0.
int RunGame();
