#pragma once
// One running copy per user. The first copy holds an flock on a lock file in
// the per-user folder for its whole life (the kernel drops it when the process
// dies, so a crashed copy never blocks the next start). Once its window exists
// it listens on a Unix-domain socket; a second start connects there, sends the
// one request the socket understands and ends.
#include <string>

namespace plat {

class SingleInstance {
public:
    // name: the program's fixed instance name; lock and socket are named after it.
    explicit SingleInstance(std::string name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock. False when another copy holds it (then this is a second
    // copy). When the lock cannot be made at all the program runs as a first copy.
    bool Acquire();

    // Second copy: asks the first copy to come to the front. False when nobody
    // listens yet (the first copy is still starting) or the request failed.
    bool SendRaise();

    // First copy: starts taking requests (called once its window exists).
    bool Listen();
    // First copy: true when at least one raise request arrived since the last
    // call. Never blocks. Connections from other users or with any other
    // content are dropped.
    bool PollRaise();

    // The socket address in use (a path, or "@name" for the abstract namespace).
    const std::string& SocketAddress() const { return socketAddress_; }

private:
    std::string name_;
    std::string socketAddress_;
    int lockFd_ = -1;
    int listenFd_ = -1;
};

// The instance guard of the running game, if it made one (the window polls it).
SingleInstance* GetRunningInstance();
void SetRunningInstance(SingleInstance* instance);

}  // namespace plat
