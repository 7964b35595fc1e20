// Feeds arbitrary bytes to the score submitter as the high-score service's
// reply, handed over in pieces whose size the first byte picks, and checks
// that the status text and the returned record stay terminated and in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/score_submission.h"

namespace {

class ReplyFromBytes : public CScoreSubmitter {
public:
    void Script(const uint8_t* data, size_t size, int piece) {
        data_ = data;
        size_ = size;
        at_ = 0;
        piece_ = piece;
    }
    int ReadData(char* buffer, int size) override {
        size_t n = size_ - at_;
        if (n > static_cast<size_t>(size)) n = static_cast<size_t>(size);
        if (n > static_cast<size_t>(piece_)) n = static_cast<size_t>(piece_);
        if (n) std::memcpy(buffer, data_ + at_, n);
        at_ += n;
        return static_cast<int>(n);
    }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t at_ = 0;
    int piece_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReplyFromBytes submitter;
    int piece = size ? 1 + data[0] : 256;
    submitter.Script(size ? data + 1 : data, size ? size - 1 : 0, piece);
    int total = submitter.ReadReply();
    if (total != static_cast<int>(size ? size - 1 : 0)) std::abort();
    if (strnlen(submitter.GetText(), CScoreSubmitter::kStatusSize) >= CScoreSubmitter::kStatusSize) std::abort();
    if (const CHighScore* r = submitter.GetReturnedScore()) {
        if (strnlen(r->name, CHighScore::kNameSize) >= CHighScore::kNameSize || r->score == 0) std::abort();
    }
    return 0;
}
