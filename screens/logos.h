#pragma once
// Two optional pictures a distributor may drop into the images folder:
// "menu_logo.png", drawn on the title screen, and "loading_logo.png", drawn on
// the loading screen. A missing file just means no logo.
class ruaImage;

class CLogos {
public:
    // Loads each file that exists; the loading screen calls it once.
    static void Load();
    static bool HasMenuLogo();
    static bool HasLoadingLogo();
    static void DrawMenuLogo();
    static void DrawLoadingLogo();
    // Frees both (at shutdown).
    static void Release();
};
