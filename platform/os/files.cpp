/*
 * Saves by filling a temporary file beside the target and renaming it into place, so a reader
 * finds either the old content or the new, not a mixture. The order of write, fsync, close, rename
 * and folder sync carries that promise. Loads whole files through a loop that ends at a zero-byte
 * read, not at the size first reported.
 */
#include "platform/os/files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

bool WriteAll(int fd, const WritePiece& piece) {
    const auto* p = static_cast<const uint8_t*>(piece.data);
    size_t left = piece.size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero-byte write sets no errno; without a code here WriteFileAtomic could take the
            // failure for success.
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename in the folder durable. A file system that cannot sync a
// folder has nothing to sync, so only the attempt matters.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

void RemoveLeftoverTemp(const std::string& path) { ::unlink(TempPathFor(path).c_str()); }

bool WriteFileAtomic(const std::string& path, const WritePiece* pieces, size_t count, int* error) {
    std::string tmp = TempPathFor(path);
    // The 0600 mode passes to the target with the rename.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    int failure = 0;
    for (size_t i = 0; !failure && i < count; ++i)
        if (!WriteAll(fd, pieces[i])) failure = errno;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (!failure && ::fsync(fd) != 0) failure = errno;
    // Closes after a failure too, and keeps the earlier error code.
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && std::rename(tmp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(tmp.c_str());
        if (error) *error = failure;
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>* out, int* error) {
    out->clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    // The whole file in one read when its size is known. The size is only a
    // hint: the file is read on to its end, through a small spill buffer.
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out->reserve(static_cast<size_t>(st.st_size));
    uint8_t spill[4096];
    bool ok = true;
    for (;;) {
        size_t at = out->size();
        size_t room = out->capacity() - at;
        ssize_t n;
        // Reads straight into spare capacity. For a 100-byte file with exactly that capacity, the
        // first pass fills it and the second finds no room, so the spill buffer meets the end
        // without growing the vector.
        if (room > 0) {
            out->resize(at + room);
            n = ::read(fd, out->data() + at, room);
            out->resize(at + (n > 0 ? static_cast<size_t>(n) : 0));
        } else {
            n = ::read(fd, spill, sizeof(spill));
            if (n > 0) out->insert(out->end(), spill, spill + n);
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            if (!ok && error) *error = errno;
            break;
        }
    }
    ::close(fd);
    if (!ok) out->clear();
    return ok;
}

int RemoveFile(const std::string& path) { return std::remove(path.c_str()); }

}  // namespace plat
