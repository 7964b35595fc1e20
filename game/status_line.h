#pragma once
// The game's one line of news at the bottom of the game screen, cleared five
// seconds of game clock after it was set, and the rarely used green banner.
#include <cstdint>

class CStatusLine {
public:
    static CStatusLine& GetInstance();

    void ShowNumber(int stringId, int n);
    void ShowWithText(int stringId, const char* text);
    void ShowWithPronoun(int stringId, bool female);
    void ShowFormatted(int stringId, const char* name, bool female, const char* name2);
    void ShowText(const char* text);
    void Clear();
    // Clears the line once the game clock has passed its expiry.
    void Update();
    const char* GetText() const { return text_; }
    uint32_t GetExpiry() const { return expiry_; }

private:
    CStatusLine();
    void Expire();

    char text_[256] = {};
    uint32_t expiry_ = 0;
};

class CMessageBannerImpl;

class CMessageBanner {
public:
    static CMessageBanner* GetInstance();
    static void Destroy();

    // A new id shows for two wall-clock seconds; the same id again changes nothing.
    void Show(int stringId);
    // Draws the banner while its message lasts; false (and forgets it) after.
    bool Draw();
    int GetMessage() const;

private:
    CMessageBanner();
    ~CMessageBanner();
    CMessageBannerImpl* impl_;
};
