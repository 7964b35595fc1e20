#pragma once
// The developer tools as the game screen meets them: the editor switcher and
// the debugger behind one small seam. Only the editors program installs them;
// in the player's program Get() stays nullptr and the game screen behaves as
// if they did not exist.
//
// Who hears an event once they are installed:
//   - while an editor is open, every key and character is the editor's alone
//     (F1-F3 still switch), so neither the debugger nor the game screen sees it;
//   - with none open, keys go to the switcher (F1-F3), then the debugger (Up,
//     Down, F5), then the game screen;
//   - mouse events go to the open editor, and what it does not take goes on to
//     the game screen.
class CDeveloperTools {
public:
    // nullptr until Install.
    static CDeveloperTools* Get();
    static void Install();

    // Input types and codes as the game screen's OnKey and OnMouse get them;
    // true when the tools took the event.
    bool OnKey(int type, int key, int character);
    bool OnMouse(int type, int x, int y);
    // After the game screen's panel and its top-layer particles.
    void Draw();
    // The game screen's activation: the first one loads the tools' pictures.
    void OnGameScreenActivated();

private:
    CDeveloperTools() = default;
    bool imagesLoaded_ = false;
};
