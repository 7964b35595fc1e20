/*
 * Keeps two optional pictures in file-level pointers, where null means not found, not yet loaded
 * or already released. Load fills them, drawing skips a null one, and Release empties them again.
 */
#include "screens/logos.h"

#include "engine/display.h"
#include "engine/image.h"

namespace {

ruaImage* g_menuLogo = nullptr;
ruaImage* g_loadingLogo = nullptr;

constexpr const char* kMenuLogoFile = "menu_logo.png";
constexpr const char* kLoadingLogoFile = "loading_logo.png";
// Fixed points, whatever the pictures' sizes.
constexpr int kMenuLogoX = 500, kMenuLogoY = 438;
constexpr int kLoadingLogoX = 242, kLoadingLogoY = 226;

// The file is looked for first, so a missing one gives null and no image object is built.
ruaImage* LoadIfThere(const char* file) { return imageFileExists(file) ? new ruaImage(file) : nullptr; }

void DrawAt(ruaImage* image, int x, int y) {
    ruaDisplay* display = ruaDisplay::Get();
    if (image && display) display->DrawImage(image, x, y);
}

}  // namespace

void CLogos::Load() {
    // A second call keeps what the first one found.
    if (!g_menuLogo) g_menuLogo = LoadIfThere(kMenuLogoFile);
    if (!g_loadingLogo) g_loadingLogo = LoadIfThere(kLoadingLogoFile);
}

bool CLogos::HasMenuLogo() { return g_menuLogo != nullptr; }
bool CLogos::HasLoadingLogo() { return g_loadingLogo != nullptr; }

void CLogos::DrawMenuLogo() { DrawAt(g_menuLogo, kMenuLogoX, kMenuLogoY); }
void CLogos::DrawLoadingLogo() { DrawAt(g_loadingLogo, kLoadingLogoX, kLoadingLogoY); }

void CLogos::Release() {
    delete g_loadingLogo;
    // Cleared so that drawing skips the deleted picture and a later Load looks for the file again.
    g_loadingLogo = nullptr;
    delete g_menuLogo;
    g_menuLogo = nullptr;
}
