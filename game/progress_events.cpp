/*
 * Returns the installed receiver, which is not owned, or else a static do-nothing one.
 */
#include "game/progress_events.h"

namespace {
CProgressEvents g_none;
CProgressEvents* g_events = nullptr;
}  // namespace

CProgressEvents& CProgressEvents::Get() { return g_events ? *g_events : g_none; }

void CProgressEvents::Install(CProgressEvents* events) { g_events = events; }
