/*
 * Keeps one replaceable factory pointer that is never null, so callers need no check.
 */
#include "game/screen_factory.h"

namespace {
CScreenFactory g_noScreens;
CScreenFactory* g_factory = &g_noScreens;
}  // namespace

void SetScreenFactory(CScreenFactory* factory) { g_factory = factory ? factory : &g_noScreens; }
CScreenFactory& GetScreenFactory() { return *g_factory; }
