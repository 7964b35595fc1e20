// The decoder thread: reads samples' headers after they are loaded and their
// sounds when they are first played through a device, so loading a sound
// costs next to nothing and the device's pull never waits for a file. Only
// platform/sound knows the thread.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound/mixer.h"

namespace plat::sound {
namespace {

struct Job {
    FSOUND_SAMPLE* sample = nullptr;
    uint64_t id = 0;
    std::string path;
    bool headerOnly = false;
};

class Decoder {
public:
    static Decoder& Get() {
        static Decoder decoder;
        return decoder;
    }

    ~Decoder() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Queue(Job job) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            jobs_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    // Runs the waiting jobs here, then waits for the one the thread may be on.
    void Finish() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> guard(lock_);
                if (jobs_.empty()) {
                    idle_.wait(guard, [this] { return running_ == 0; });
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            Decode(job);
        }
    }

private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> guard(lock_);
                wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                ++running_;
            }
            Decode(job);
            {
                std::lock_guard<std::mutex> guard(lock_);
                --running_;
            }
            idle_.notify_all();
        }
    }

    // The file is read without any lock; the mixer's is taken only to hand over.
    static void Decode(const Job& job) {
        PcmData data;
        const bool ok = job.headerOnly ? ReadHeader(job.path, data) : DecodeFile(job.path, data);
        Mixer& mixer = GetMixer();
        std::lock_guard<std::mutex> guard(mixer.lock);
        mixer.TakeDecoded(job.sample, job.id, job.headerOnly, ok, std::move(data));
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    int running_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

void QueueHeader(FSOUND_SAMPLE* sample) { Decoder::Get().Queue({sample, sample->id, sample->path, true}); }

void QueueDecode(FSOUND_SAMPLE* sample) {
    if (!EnsureHeader(sample) || sample->state != FSOUND_SAMPLE::State::Header) return;
    sample->state = FSOUND_SAMPLE::State::Queued;
    Decoder::Get().Queue({sample, sample->id, sample->path, false});
}

bool EnsureHeader(FSOUND_SAMPLE* sample) {
    if (sample->state == FSOUND_SAMPLE::State::Pending) {
        // The decoder's own read of it, when it comes, finds it done.
        sample->state = ReadHeader(sample->path, sample->data) ? FSOUND_SAMPLE::State::Header
                                                               : FSOUND_SAMPLE::State::Failed;
    }
    return sample->state != FSOUND_SAMPLE::State::Failed;
}

void FinishDecodes() { Decoder::Get().Finish(); }

}  // namespace plat::sound
