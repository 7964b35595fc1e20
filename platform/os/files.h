#pragma once
// Whole-file reads and crash-safe writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Writes the pieces one after another into a temporary file beside path
// (TempPathFor), flushes it to disk, renames it over path and flushes the
// folder, so the new name survives a power cut too. On any failure the
// temporary file is removed, whatever was at path before stays as it was and
// *error (when given) receives the errno of the step that failed.
struct WritePiece {
    const void* data;
    size_t size;
};
bool WriteFileAtomic(const std::string& path, const WritePiece* pieces, size_t count, int* error = nullptr);

// The temporary file WriteFileAtomic writes before the rename. One is only
// ever left behind when the program died part-way through a write.
std::string TempPathFor(const std::string& path);
// Removes a temporary file left beside path by a write that never finished.
void RemoveLeftoverTemp(const std::string& path);

// Reads a whole file; false when it cannot be opened or read, with the errno
// of the step that failed in *error (when given).
bool ReadFile(const std::string& path, std::vector<uint8_t>* out, int* error = nullptr);

// Removes a file; 0 on success (the C library's remove()).
int RemoveFile(const std::string& path);

}  // namespace plat
