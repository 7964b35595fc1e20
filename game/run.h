#pragma once
// The program's life from the single-instance check to teardown; main() and
// the headless driver both run it. Always returns 0.
int RunGame();
