#pragma once
// Runs a piece of a test as a user whom file permissions bind. Root passes
// every permission check, so a test of an unwritable folder run as root would
// prove nothing: the piece runs in a child process that, under root, takes the
// ids of the "nobody" account first.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

// What RunAsPlainUser answers when the child could not drop root.
inline constexpr const char* kNoPlainUser = "no plain user to run as";

// Runs body in a child process as a plain user, with per-user folders of its
// own made by that user. body returns "" when everything held, else what did
// not; the answer comes back (or why the child died).
inline std::string RunAsPlainUser(const std::function<std::string(const UserDataDir& home)>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result;
        if (geteuid() == 0) {
            passwd* nobody = getpwnam("nobody");
            if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                setuid(nobody->pw_uid) != 0 || geteuid() == 0)
                result = kNoPlainUser;
        }
        if (result.empty()) {
            UserDataDir home;
            result = body(home);
        }
        (void)!write(pipeFds[1], result.data(), result.size());
        close(pipeFds[1]);
        // No exit handlers: they belong to the test program in the parent.
        _exit(0);
    }
    close(pipeFds[1]);
    std::string answer;
    char buf[512];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof(buf))) > 0) answer.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) answer += "child died of signal " + std::to_string(WTERMSIG(status));
    return answer;
}

}  // namespace testing_support
