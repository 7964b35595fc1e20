#include "game/string_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/log.h"

namespace {

// The conversions of a printf format in order, each as its full spelling
// ("%02d"); false when the text holds a conversion we would not hand to printf.
bool ListConversions(const char* text, std::vector<std::string>* out) {
    static const char kFlags[] = "-+ #0";
    static const char kLengths[] = "hlLqjzt";
    static const char kConversions[] = "diouxXeEfFgGaAcsp";
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        const char* start = p++;
        if (*p == '%') continue;
        while (*p && std::strchr(kFlags, *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        while (*p && std::strchr(kLengths, *p)) ++p;
        if (!*p || !std::strchr(kConversions, *p)) return false;
        out->emplace_back(start, p - start + 1);
    }
    return true;
}

}  // namespace

bool HasFormatConversions(const char* text) {
    std::vector<std::string> list;
    return !ListConversions(text, &list) || !list.empty();
}

bool SameFormatConversions(const char* a, const char* b) {
    std::vector<std::string> la, lb;
    if (!ListConversions(a, &la) || !ListConversions(b, &lb)) return false;
    return la == lb;
}

CStringTable::CStringTable() {
    BuildIndex();
    if (ruaGame* game = ruaGame::Get()) LoadFile(game->GetAssetPath("sm.xml").c_str());
}

CStringTable::CStringTable(const char* path) {
    BuildIndex();
    if (path) LoadFile(path);
}

CStringTable::~CStringTable() { delete[] buffer_; }

void CStringTable::BuildIndex() {
    // The built-in texts never change: the first record of each id is found
    // once per run, in one pass over the table, and every table copies it.
    static const std::vector<const StringRecord*> firstById = [] {
        std::vector<const StringRecord*> v(kIndexSize, nullptr);
        for (const StringRecord* r : AllRecords())
            if (r->id >= 1 && r->id < kIndexSize && !v[r->id]) v[r->id] = r;
        return v;
    }();
    std::copy(firstById.begin(), firstById.end(), index_);
}

void CStringTable::LoadFile(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return;
    std::vector<char> bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long length = std::ftell(file);
        if (length > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<size_t>(length));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        }
    }
    std::fclose(file);
    LoadFromBytes(bytes.data(), bytes.size());
}

void CStringTable::LoadFromBytes(const char* data, size_t size) {
    delete[] buffer_;
    std::memset(loaded_, 0, sizeof(loaded_));
    buffer_ = new char[size + 1];
    if (size) std::memcpy(buffer_, data, size);
    buffer_[size] = '\0';

    // Line breaks of the file are layout only; a text's own line break is
    // written as backslash-n.
    size_t w = 0;
    for (size_t r = 0; r < size && buffer_[r] != '\0'; ++r) {
        char c = buffer_[r];
        if (c == '\r' || c == '\n') continue;
        if (c == '\\' && r + 1 < size && buffer_[r + 1] == 'n') {
            buffer_[w++] = '\n';
            ++r;
            continue;
        }
        buffer_[w++] = c;
    }
    buffer_[w] = '\0';

    // Every start is found before any text is cut, so each key is searched
    // for in the whole file.
    ruaLog* log = ruaLog::Get();
    std::string key;
    for (int id = 1; id < kIndexSize; ++id) {
        const StringRecord* rec = index_[id];
        if (!rec) continue;
        key = "id=\"";
        key += rec->name;
        key += '"';
        const char* at = std::strstr(buffer_, key.c_str());
        if (!at) {
            log->Printf("String Table (sm.xml) malformed near %s", key.c_str());
            continue;
        }
        if (const char* gt = std::strchr(at, '>')) loaded_[id] = gt + 1;
    }
    for (int id = 1; id < kIndexSize; ++id) {
        if (!loaded_[id]) continue;
        char* text = buffer_ + (loaded_[id] - buffer_);
        if (char* end = std::strstr(text, "</Text>")) {
            *end = '\0';
        } else {
            loaded_[id] = nullptr;
            log->Printf("String Table (sm.xml) malformed looking for </Text> after %s", index_[id]->name);
        }
    }

    // A text the program hands to printf keeps its built-in wording unless the
    // replacement asks for exactly the same arguments.
    for (int id = 1; id < kIndexSize; ++id) {
        if (!loaded_[id]) continue;
        const char* def = index_[id]->defaultText;
        if (HasFormatConversions(def) && !SameFormatConversions(def, loaded_[id])) loaded_[id] = nullptr;
    }
}

const char* CStringTable::Lookup(int id) const {
    if (id == 0) return "";
    if (id < 1 || id >= kIndexSize) return kUnknownText;
    const StringRecord* rec = index_[id];
    if (!rec || rec->id != id) return kUnknownText;
    return loaded_[id] ? loaded_[id] : rec->defaultText;
}

const char* CStringTable::LoadedText(int id) const {
    if (id < 1 || id >= kIndexSize) return nullptr;
    return loaded_[id];
}
