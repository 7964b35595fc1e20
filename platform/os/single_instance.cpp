#include "platform/os/single_instance.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/os/paths.h"

namespace plat {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr size_t kRaiseLength = sizeof(kRaiseRequest) - 1;

SingleInstance* g_running = nullptr;

// The lock lives in the per-user folder, which is named by the executable;
// the socket beside it in the runtime folder is named by the executable too,
// so two programs of the game running side by side never take each other's.
std::string SocketPath(const std::string& name) { return RuntimeFolder() + ExeBaseName() + "-" + name + ".sock"; }

// Fills addr for the path, or for an abstract name when the path is too long.
socklen_t MakeAddress(const std::string& path, const std::string& name, sockaddr_un* addr,
                      std::string* shown) {
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    if (path.size() < sizeof(addr->sun_path)) {
        std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
        *shown = path;
        return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    }
    // Abstract names are machine-wide: keep copies that use different
    // folders, or are different programs, from meeting under one name.
    uint32_t folderHash = 2166136261u;
    for (unsigned char c : path) folderHash = (folderHash ^ c) * 16777619u;
    char hash[12];
    std::snprintf(hash, sizeof(hash), "%08x", folderHash);
    std::string abstractName = name + "-" + std::to_string(getuid()) + "-" + hash;
    size_t n = std::min(abstractName.size(), sizeof(addr->sun_path) - 1);
    std::memcpy(addr->sun_path + 1, abstractName.data(), n);
    *shown = "@" + abstractName.substr(0, n);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

}  // namespace

SingleInstance::SingleInstance(std::string name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        if (!socketAddress_.empty() && socketAddress_[0] == '/') ::unlink(socketAddress_.c_str());
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    if (g_running == this) g_running = nullptr;
}

bool SingleInstance::Acquire() {
    std::string folder = UserFolder();
    if (folder.empty()) folder = ExeFolder();
    std::string lockPath = folder + name_ + ".lock";
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) return true;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        return !busy;
    }
    return true;
}

bool SingleInstance::SendRaise() {
    sockaddr_un addr{};
    std::string shown;
    socklen_t len = MakeAddress(SocketPath(name_), name_, &addr, &shown);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
              ::send(fd, kRaiseRequest, kRaiseLength, MSG_NOSIGNAL) == static_cast<ssize_t>(kRaiseLength);
    ::close(fd);
    return ok;
}

bool SingleInstance::Listen() {
    if (listenFd_ >= 0) return true;
    sockaddr_un addr{};
    socklen_t len = MakeAddress(SocketPath(name_), name_, &addr, &socketAddress_);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // We hold the lock, so a socket file left at the path belongs to a dead copy.
    if (socketAddress_[0] == '/') ::unlink(socketAddress_.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    return true;
}

bool SingleInstance::PollRaise() {
    if (listenFd_ < 0) return false;
    bool raised = false;
    for (;;) {
        int c = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) break;
        ucred cred{};
        socklen_t credLen = sizeof(cred);
        bool sameUser = ::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &cred, &credLen) == 0 &&
                        cred.uid == getuid();
        char buf[16] = {};
        size_t got = 0;
        // The sender writes its few bytes at once; wait briefly, never long.
        while (sameUser && got < kRaiseLength) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) break;
            ssize_t n = ::recv(c, buf + got, sizeof(buf) - 1 - got, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (sameUser && got == kRaiseLength && std::memcmp(buf, kRaiseRequest, kRaiseLength) == 0)
            raised = true;
        ::close(c);
    }
    return raised;
}

SingleInstance* GetRunningInstance() { return g_running; }
void SetRunningInstance(SingleInstance* instance) { g_running = instance; }

}  // namespace plat
