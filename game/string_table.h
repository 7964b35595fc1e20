#pragma once
// The table of every text the player sees, addressed by a StringId, with the
// localisation file "sm.xml" laid over the built-in English texts.
#include <cstddef>
#include <vector>

// One built-in text. The table holds 1203 of them in table order; an id may
// appear twice, and then only its first record is ever reached.
struct StringRecord {
    int id;
    const char* name;         // key in "sm.xml"; some names end in TABs
    const char* defaultText;  // Latin-1, may hold line feeds
};

// The built-in texts, in pieces by id range (game/texts/), in table order.
struct StringRecordBlock {
    const StringRecord* records;
    size_t count;
};
const std::vector<StringRecordBlock>& BuiltInStringBlocks();

class CStringTable {
public:
    static constexpr int kIndexSize = 1232;  // ids 0-1231
    static constexpr const char* kUnknownText = "Unknown String Id!!!!";

    // Builds the index and reads "sm.xml" from the assets folder (when the game
    // object exists and the file can be opened).
    CStringTable();
    // Builds the index and reads the localisation file at path (nullptr: none).
    explicit CStringTable(const char* path);
    ~CStringTable();
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    // The first built-in record with this id in table order, or nullptr.
    static const StringRecord* Find(int id);
    // Every built-in record in table order (duplicates included).
    static const std::vector<const StringRecord*>& AllRecords();

    // "" for 0, kUnknownText for an id without a record, else the loaded text
    // when "sm.xml" gave one, else the built-in text. Never null.
    const char* Lookup(int id) const;
    // The text "sm.xml" gave this id, or nullptr.
    const char* LoadedText(int id) const;

    // Lays the bytes of a localisation file over the built-in texts (the file
    // reader's work after the read; exposed for tests and fuzzing). Replaces
    // any earlier load.
    void LoadFromBytes(const char* data, size_t size);

private:
    void BuildIndex();
    void LoadFile(const char* path);

    const StringRecord* index_[kIndexSize] = {};
    const char* loaded_[kIndexSize] = {};
    char* buffer_ = nullptr;  // the cleaned file; loaded texts point into it
};

// True when both texts hold the same printf conversions in the same order
// (a "%%" is no conversion). A text with a broken or unsafe conversion ('%n',
// a '*' width, a lone '%' at the end) matches nothing.
bool SameFormatConversions(const char* a, const char* b);
// True when the text holds at least one printf conversion.
bool HasFormatConversions(const char* text);
