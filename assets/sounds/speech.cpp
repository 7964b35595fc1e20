/*
 * Runs an external speech program once per call and turns what it prints into samples at kRate.
 * Speak builds the argument list from the voice, collects the child's standard output through a
 * pipe until it ends, and only then asks for the exit status. The collected bytes go through
 * ParseStreamWav, and Resample brings them to kRate. The program name is shared by all calls, so
 * SetSpeechProgram has to run before the first Speak that should use it.
 */
#include "assets/sounds/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace snd {

namespace {

std::string g_program = "espeak-ng";

// Latin-1 values equal the Unicode code points, so a byte from 0x80 up becomes two UTF-8 bytes:
// 0xE9 gives 0xC3 0xA9. Text that is already UTF-8 would be encoded twice.
std::string Latin1ToUtf8(const std::string& in) {
    std::string out;
    for (unsigned char c : in) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// espeak-ng writes a WAV to its standard output with unknown sizes in the
// header: the samples run from the data chunk to the end of the stream.
bool ParseStreamWav(const std::vector<unsigned char>& bytes, Buffer* out, int* rate, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        *error = "speech output is not a WAV stream";
        return false;
    }
    size_t pos = 12;
    int channels = 0, bits = 0;
    *rate = 0;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (pos + 8 + 16 > bytes.size()) break;
            if (Le16(chunk + 8) != 1) {
                *error = "speech output is not PCM";
                return false;
            }
            channels = Le16(chunk + 10);
            *rate = static_cast<int>(Le32(chunk + 12));
            bits = Le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that comes before any fmt chunk fails here too, because channels and
            // bits are still 0.
            if (channels != 1 || bits != 16 || *rate < 8000 || *rate > 96000) {
                *error = "unexpected speech format";
                return false;
            }
            // The chunk's own size is ignored and the rest of the stream is taken; an odd last
            // byte is dropped by the division.
            size_t start = pos + 8, n = (bytes.size() - start) / 2;
            out->resize(n);
            for (size_t i = 0; i < n; ++i)
                (*out)[i] = static_cast<int16_t>(Le16(bytes.data() + start + 2 * i)) / 32768.0f;
            return true;
        }
        // Compares with the bytes left instead of adding to pos, so a huge size cannot wrap
        // around.
        if (size > bytes.size() - pos - 8) break;
        // RIFF pads chunks to even length: a size of 5 moves pos by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    *error = "speech output has no samples";
    return false;
}

}  // namespace

void SetSpeechProgram(const std::string& path) { g_program = path; }

bool Speak(const SpeechVoice& voice, const std::string& latin1Text, Buffer* out, std::string* error) {
    std::string speed = std::to_string(voice.speed), pitch = std::to_string(voice.pitch),
                gap = std::to_string(voice.wordGap);
    std::string text = Latin1ToUtf8(latin1Text);
    // A leading space keeps text that starts with a hyphen from being read as an option.
    if (!text.empty() && text[0] == '-') text.insert(0, " ");
    const char* args[] = {g_program.c_str(), "--stdout", "-b", "1", "-v", voice.voice, "-s", speed.c_str(),
                          "-p", pitch.c_str(), "-g", gap.c_str(), "-a", "120", text.c_str(), nullptr};

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message below uses rc and not errno.
    int rc = posix_spawnp(&pid, g_program.c_str(), &actions, nullptr, const_cast<char* const*>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end, or read would never see the end of the stream.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        *error = g_program + ": " + std::strerror(rc);
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    // Reads to the end before waitpid: a child blocked on a full pipe would never exit.
    for (;;) {
        ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = g_program + " failed on \"" + latin1Text + "\"";
        return false;
    }
    Buffer raw;
    int rate = 0;
    if (!ParseStreamWav(bytes, &raw, &rate, error)) return false;
    *out = Resample(raw, static_cast<double>(rate) / kRate);
    return true;
}

}  // namespace snd
