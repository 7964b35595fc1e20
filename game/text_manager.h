#pragma once
// The one access point to the game's texts: the string table, the default
// text font, and the filling of template texts with names, a number and
// he/she word forms.
class CStringTable;
class ruaFont;

class CTextManager {
public:
    // Creates the manager on the first call, which builds the string table and
    // reads "sm.xml".
    static CTextManager* GetInstance();
    // Deletes the manager (the table with its buffer, then the font).
    static void Destroy();

    // Makes the default text font (once; a second call keeps the first font).
    void CreateDefaultFont();
    // The default text font; nullptr until CreateDefaultFont found a font.
    ruaFont* GetDefaultFont() const { return defaultFont_; }

    // The text of id; never null, valid until Destroy.
    const char* GetString(int id) const;

    // Expands the text of id into out (at most size - 1 characters and a NUL):
    // {name}, {name2}, {award} (number), {A/B} (A when firstForm) and {A/2/B}
    // (A when firstForm2). A piece that does not fit ends the expansion and the
    // unexpanded rest is cut at the limit. Returns out.
    char* FormatString(char* out, int size, int id, const char* name, bool firstForm, int number,
                       const char* name2, bool firstForm2) const;

    CStringTable* GetStringTable() const { return table_; }

    // How the default font is made and freed. The font module installs its
    // maker; until then there is none and the default font stays nullptr.
    using FontMaker = ruaFont* (*)();
    using FontDeleter = void (*)(ruaFont*);
    static void SetDefaultFontMaker(FontMaker make, FontDeleter destroy);

private:
    CTextManager();
    ~CTextManager();
    CTextManager(const CTextManager&) = delete;
    CTextManager& operator=(const CTextManager&) = delete;

    ruaFont* defaultFont_ = nullptr;
    CStringTable* table_ = nullptr;
};
