/*
 * Keeps one current services pointer that is never null, because a do-nothing default stands in
 * for nullptr.
 */
#include "game/world_services.h"

namespace {
CWorldServices g_noWorld;
CWorldServices* g_services = &g_noWorld;
}  // namespace

void SetWorldServices(CWorldServices* services) { g_services = services ? services : &g_noWorld; }
CWorldServices& GetWorldServices() { return *g_services; }
