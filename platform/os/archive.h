#pragma once
// Reading one file out of a zip data archive. Entries are found by name: the
// entry whose name is the wanted name, or ends with a folder separator and
// then the wanted name, compared without regard to letter case; the first
// such entry in the archive's order counts.
#include <cstdint>
#include <vector>

namespace plat {

// True when the file opens as a zip archive.
bool ArchiveOpens(const char* archive);

// True when the archive can be opened and holds an entry for the name.
bool ArchiveHolds(const char* archive, const char* wanted);

// The whole entry for the name, or an empty buffer: no archive, no entry, an
// entry past 256 MiB, a short read or a bad checksum. The password is used
// for an encrypted entry only (nullptr or "" for none); the system's minizip
// may be built without decryption, and then an encrypted entry fails.
std::vector<uint8_t> ReadArchiveEntry(const char* archive, const char* wanted, const char* password);

}  // namespace plat
