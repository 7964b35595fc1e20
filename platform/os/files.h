#pragma once
// Whole-file reads and crash-safe writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Writes the pieces one after another into a temporary file beside path,
// flushes it to disk and renames it over path. On any failure the temporary
// file is removed and whatever was at path before stays as it was.
struct WritePiece {
    const void* data;
    size_t size;
};
bool WriteFileAtomic(const std::string& path, const WritePiece* pieces, size_t count);

// Reads a whole file; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::vector<uint8_t>* out);

// Removes a file; 0 on success (the C library's remove()).
int RemoveFile(const std::string& path);

}  // namespace plat
