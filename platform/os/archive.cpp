#include "platform/os/archive.h"

#include <unzip.h>

#include <cctype>
#include <cstring>
#include <string>

namespace plat {
namespace {

// An archive entry larger than this is not a picture of ours.
constexpr uint64_t kMaxEntrySize = uint64_t{256} << 20;

bool EqualNoCase(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An entry holds the file when its name is the wanted name, or ends with a
// folder separator followed by it, compared without regard to letter case.
// (A bare suffix would let "clamStates.png" stand for "States.png".)
bool EntryMatches(const std::string& entry, const char* wanted) {
    size_t n = std::strlen(wanted);
    if (n == 0 || entry.size() < n) return false;
    size_t start = entry.size() - n;
    if (!EqualNoCase(entry.c_str() + start, wanted, n)) return false;
    return start == 0 || entry[start - 1] == '/' || entry[start - 1] == '\\';
}

// Walks the archive's entries in order and leaves the first match as the
// current file. True when one matched.
bool FindEntry(unzFile zip, const char* wanted, uint64_t* size, bool* encrypted) {
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        std::vector<char> name(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return false;
        if (EntryMatches(std::string(name.data()), wanted)) {
            *size = info.uncompressed_size;
            *encrypted = (info.flag & 1) != 0;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ArchiveOpens(const char* archive) {
    unzFile zip = archive ? unzOpen(archive) : nullptr;
    if (!zip) return false;
    unzClose(zip);
    return true;
}

std::vector<uint8_t> ReadArchiveEntry(const char* archive, const char* wanted, const char* password) {
    std::vector<uint8_t> buffer;
    if (!archive || !wanted) return buffer;
    unzFile zip = unzOpen(archive);
    if (!zip) return buffer;
    uint64_t size = 0;
    bool encrypted = false;
    if (FindEntry(zip, wanted, &size, &encrypted) && size > 0 && size <= kMaxEntrySize) {
        // The password is for encrypted entries only; the system's minizip
        // may be built without decryption, and then refuses any password.
        const char* key = encrypted && password && password[0] ? password : nullptr;
        if (unzOpenCurrentFilePassword(zip, key) == UNZ_OK) {
            buffer.resize(static_cast<size_t>(size));
            int got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(size));
            // Closing checks the entry's CRC; a short read or a bad CRC drops the buffer.
            int closed = unzCloseCurrentFile(zip);
            if (got != static_cast<int>(size) || closed != UNZ_OK) buffer.clear();
        }
    }
    unzClose(zip);
    return buffer;
}

bool ArchiveHolds(const char* archive, const char* wanted) {
    if (!archive || !wanted) return false;
    unzFile zip = unzOpen(archive);
    if (!zip) return false;
    uint64_t size = 0;
    bool encrypted = false;
    bool found = FindEntry(zip, wanted, &size, &encrypted);
    unzClose(zip);
    return found;
}

}  // namespace plat
