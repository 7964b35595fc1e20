#pragma once
// The screens that are singletons of their own (game, technologies, intro,
// puzzles, collections) derive from this as well as from their scene class:
// the screen is made on first use and deleted by Destroy. The screen keeps
// its constructor and destructor private and befriends its singleton.
template <class Scene>
class CSceneSingleton {
public:
    // Creates the screen on first use; Create and GetInstance are the same.
    static Scene* Create() { return GetInstance(); }
    static Scene* GetInstance() {
        if (!instance_) instance_ = new Scene();
        return instance_;
    }
    // Deletes the screen; nothing when there is none. The pointer is cleared
    // first, so nothing reaches a screen that is going.
    static void Destroy() {
        Scene* gone = instance_;
        instance_ = nullptr;
        delete gone;
    }

private:
    static inline Scene* instance_ = nullptr;
};
