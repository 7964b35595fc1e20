#pragma once
// The program's life from the single-instance check to teardown: the game
// object with its seams installed, then the application. main() and the
// headless driver both run it. The exit status: 0, also for a second copy
// that only raised the first; 1 when the run ended on an error (no window, a
// failed set-up, progress that could not be saved).
int RunGame();
