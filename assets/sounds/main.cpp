// Writes every sound of the game's sound table and the five songs into the
// game's sounds folder. Usage:
//   sound_generator --out DIR --espeak PROGRAM [--jobs N] [--report] [FILE...]
// With FILE names only those are made (the tests use this to check that a
// second run gives the same bytes).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/sounds/catalogue.h"
#include "assets/sounds/speech.h"
#include "assets/sounds/writer.h"
#include "game/sound_table.h"
#include "game/string_table.h"

using namespace snd;

namespace {

// The story lines each narration speaks (the lines its page shows).
struct NarrationLines {
    // Both ends are included: 576 to 577 means two lines, joined in id order by NarrationText.
    int soundId, firstLine, lastLine;
};
// Each range starts right after the previous one ends. A sound the table marks as streamed needs a
// row here, because main turns it into a Narration job and NarrationText reports an error for an
// id it can't find.
const NarrationLines kNarrations[] = {
    {eSound_Narrator_Intro1, 576, 577},   {eSound_Narrator_Intro2, 578, 581},   {eSound_Narrator_Intro3, 582, 585},
    {eSound_Narrator_Intro4, 586, 588},   {eSound_Narrator_MidGame1, 589, 591}, {eSound_Narrator_MidGame2, 592, 604},
    {eSound_Narrator_MidGame3, 605, 608}, {eSound_Narrator_End1, 609, 611},     {eSound_Narrator_End2, 612, 620},
    {eSound_Narrator_End3, 621, 623},     {eSound_Narrator_End4, 624, 631},
};

enum class Kind { Effect, Voice, Narration, Song };

// main fills in the description and RenderJob writes the results. Each job is handled by a single
// worker, so these fields need no lock.
struct Job {
    std::string file;
    Kind kind;
    int id;  // SoundId or SongId
    Group group = Group::Nature;
    bool loop = false;
    // Results for the report.
    double seconds = 0;
    float peakDb = 0, loudDb = 0;
};

// Gives the loudness, in dB, that RenderJob asks Master for. The last return covers a value
// outside the enum.
float TargetLoudness(Group g) {
    switch (g) {
        case Group::Clicks: return -17.0f;
        case Group::Ambience: return -22.0f;
        case Group::Work: return -21.0f;
        case Group::Creatures: return -22.0f;
        case Group::Body: return -20.0f;
        case Group::Nature: return -20.0f;
        case Group::Magic: return -21.0f;
        case Group::Percussion: return -19.0f;
        case Group::Voices: return -18.0f;
        case Group::Narration: return -18.0f;
        case Group::Songs: return -17.0f;
    }
    return -20.0f;
}

bool EndsWith(const std::string& s, const char* suffix) {
    // The size test must come first, since s.size() - n is unsigned and would wrap round for a
    // name shorter than the suffix.
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// An empty result means failure, with the reason in *error, whether the id has no row or its lines
// hold no text. RenderJob relies on this and stops on empty text.
std::string NarrationText(int soundId, std::string* error) {
    for (const NarrationLines& n : kNarrations) {
        if (n.soundId != soundId) continue;
        std::string text;
        for (int id = n.firstLine; id <= n.lastLine; ++id) {
            const StringRecord* r = CStringTable::Find(id);
            if (!r || !r->defaultText || !*r->defaultText) continue;  // some story lines are empty
            if (!text.empty()) text += ' ';
            text += r->defaultText;
        }
        if (text.empty()) *error = "narration " + std::to_string(soundId) + " has no story text";
        return text;
    }
    *error = "no story lines for narration " + std::to_string(soundId);
    return {};
}

// Renders, cleans up, masters, measures and writes one file. It returns false with *error set as
// soon as a step fails.
bool RenderJob(Job& job, const std::string& outDir, std::string* error) {
    Buffer samples;
    int channels = 1;
    // Seeding from the file name makes an effect's random numbers independent of which worker
    // makes it, in what order, and which other files were asked for.
    Rng rng(HashName(job.file.c_str()));
    switch (job.kind) {
        case Kind::Song:
            samples = RenderSong(job.id);
            channels = 2;
            break;
        case Kind::Narration: {
            std::string text = NarrationText(job.id, error);
            if (text.empty() || !RenderNarration(text, &samples, error)) return false;
            break;
        }
        case Kind::Voice:
            if (!RenderVoiceFile(job.file, &samples, error)) return false;
            break;
        case Kind::Effect: {
            // No null test is needed: main leaves a job as Effect only after FindEffect has found
            // its file.
            const EffectSpec* spec = FindEffect(job.file);
            if (spec->render) {
                samples = spec->render(rng);
            } else {
                // Separates two failures: if handled is still false no error text can be relied
                // on, so the message is supplied here; otherwise the callee's own is kept.
                bool handled = false;
                if (!RenderSpokenEffect(job.file, &samples, error, &handled)) {
                    if (!handled) *error = job.file + ": no renderer";
                    return false;
                }
            }
            break;
        }
    }
    // A frame is one sample per channel. Songs come back interleaved left, right, so 200 samples
    // are 100 frames.
    size_t frames = samples.size() / channels;
    if (frames == 0) {
        *error = job.file + ": rendered nothing";
        return false;
    }
    // Songs skip this step because Mixer::Finish has already removed rumble and faded each
    // channel. Filtering interleaved samples as one signal would mix left with right.
    if (channels == 1) {
        RemoveRumble(samples, 30.0f, job.loop);
        // Loops keep their ends as they are: the end must run straight into the start.
        if (!job.loop) FadeOut(samples, 0.004);
    }
    Master(samples.data(), frames, channels, TargetLoudness(job.group), -1.0f);
    job.seconds = static_cast<double>(frames) / kRate;
    // Measured after Master, so the report describes what is written. The tiny offset keeps the
    // logarithm finite: pure silence gives -180 dB.
    job.peakDb = 20.0f * std::log10(PeakOf(samples.data(), samples.size()) + 1e-9f);
    job.loudDb = Loudness(samples.data(), frames, channels);

    std::string path = outDir + "/" + job.file;
    if (EndsWith(job.file, ".wav")) return WriteWav16(path, samples.data(), frames, channels, kRate, error);
    if (EndsWith(job.file, ".ogg")) {
        float quality = job.kind == Kind::Song ? 0.4f : job.kind == Kind::Narration ? 0.3f : 0.45f;
        // The name's hash is passed instead of a random number, so the same file gets the same
        // value on each run.
        return WriteOggVorbis(path, samples.data(), frames, channels, kRate, quality, HashName(job.file.c_str()), error);
    }
    *error = job.file + ": unknown file type";
    return false;
}

}  // namespace

// Exit codes: 0 for success, 1 when a sound has no maker or fails to render or write, 2 for bad
// arguments or unknown file names.
int main(int argc, char** argv) {
    std::string outDir, espeak = "espeak-ng";
    int workers = 4;
    bool report = false;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value fails the i + 1 test, is then refused as a file
        // name because of its dash, and ends in the usage message.
        if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--espeak" && i + 1 < argc) espeak = argv[++i];
        else if (a == "--jobs" && i + 1 < argc) workers = std::max(1, std::atoi(argv[++i]));
        else if (a == "--report") report = true;
        else if (!a.empty() && a[0] != '-') only.insert(a);
        else {
            std::fprintf(stderr, "usage: %s --out DIR --espeak PROGRAM [--jobs N] [--report] [FILE...]\n", argv[0]);
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "sound_generator: --out is required\n");
        return 2;
    }
    // Set before any worker starts, so no job runs while the setting changes.
    SetSpeechProgram(espeak);
    auto started = std::chrono::steady_clock::now();

    // One job per distinct file: two ids may share a file.
    std::vector<Job> jobs;
    std::set<std::string> seen;
    // Songs go in first, so a sound table row that names a song's file is skipped below and the
    // file is still made as a song.
    for (int i = 0; i < kSongCount; ++i) {
        jobs.push_back({kSongFiles[i], Kind::Song, i, Group::Songs, false});
        seen.insert(kSongFiles[i]);
    }
    for (const SoundRecord& r : kSoundTable) {
        std::string file = r.file;
        // On a repeated file the first row wins, with its id and streamed flag.
        if (!seen.insert(file).second) continue;
        Job job{file, Kind::Effect, r.id};
        if (r.streamed) {
            job.kind = Kind::Narration;
            job.group = Group::Narration;
        } else if (IsVoiceFile(file)) {
            job.kind = Kind::Voice;
            job.group = Group::Voices;
        } else if (const EffectSpec* spec = FindEffect(file)) {
            job.group = spec->group;
            job.loop = spec->loop;
        } else {
            std::fprintf(stderr, "sound_generator: no sound is made for \"%s\" (%s)\n", r.file, r.name);
            return 1;
        }
        jobs.push_back(job);
    }
    if (!only.empty()) {
        std::vector<Job> picked;
        for (const Job& j : jobs)
            if (only.count(j.file)) picked.push_back(j);
        // Job files are distinct and the set drops repeated names, so the counts match only if
        // every name was found. Three names with one misspelt give 2 against 3.
        if (picked.size() != only.size()) {
            std::fprintf(stderr, "sound_generator: unknown file among the names given\n");
            return 2;
        }
        jobs = picked;
    }

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    auto work = [&]() {
        // The atomic increment hands each index to one worker. After a failure the others finish
        // the job in hand and take no more; files already written stay.
        for (size_t i; (i = next++) < jobs.size() && !failed;) {
            std::string error;
            if (!RenderJob(jobs[i], outDir, &error)) {
                // Several workers can fail at nearly the same time; the lock keeps their messages
                // apart.
                std::lock_guard<std::mutex> lock(errorLock);
                std::fprintf(stderr, "sound_generator: %s\n", error.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int w = 0; w < std::min<int>(workers, static_cast<int>(jobs.size())); ++w) pool.emplace_back(work);
    // Joining also makes the workers' results visible here, so the report can read the jobs
    // without a lock.
    for (std::thread& t : pool) t.join();
    if (failed) return 1;

    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (report) {
        // The map orders groups by name. The pointers stay valid because jobs no longer changes
        // size.
        std::map<std::string, std::vector<const Job*>> groups;
        for (const Job& j : jobs) groups[GroupName(j.group)].push_back(&j);
        for (const auto& [name, list] : groups) {
            double minLen = 1e9, maxLen = 0, maxPeak = -100;
            float minLoud = 100, maxLoud = -100;
            for (const Job* j : list) {
                std::printf("%-22s %-10s %7.2f s  peak %6.1f dBFS  loudness %6.1f dB%s\n", j->file.c_str(), name.c_str(),
                            j->seconds, j->peakDb, j->loudDb, j->loop ? "  loop" : "");
                minLen = std::min(minLen, j->seconds);
                maxLen = std::max(maxLen, j->seconds);
                maxPeak = std::max<double>(maxPeak, j->peakDb);
                minLoud = std::min(minLoud, j->loudDb);
                maxLoud = std::max(maxLoud, j->loudDb);
            }
            std::printf("== %-10s %3zu files  %.2f-%.2f s  peak <= %.1f dBFS  loudness %.1f..%.1f dB\n", name.c_str(),
                        list.size(), minLen, maxLen, maxPeak, minLoud, maxLoud);
        }
    }
    std::printf("sound_generator: %zu files in %.1f s\n", jobs.size(), elapsed);
    return 0;
}
