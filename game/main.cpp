#include "game/run.h"

int main() { return RunGame(); }
