#include "game/score_submission.h"

#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/game.h"

namespace {

constexpr const char* kAgent = "GameWebBrowser";
constexpr const char* kServicePath = "/scoresHM3.php";
constexpr const char* kDigestAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

// The 64-bit finaliser of the split-mix generator: every input bit reaches
// every output bit.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t HashBytes(uint64_t h, const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Copies at most size - 1 characters of text (up to its terminator) and
// terminates out.
void CopyBounded(char* out, size_t size, const char* text, size_t length) {
    size_t n = text ? strnlen(text, length < size - 1 ? length : size - 1) : 0;
    if (n) std::memcpy(out, text, n);
    out[n] = '\0';
}

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Percent-encodes every byte outside the unreserved set (a space too, as
// "%20"), so a name cannot end its value or add a key.
void EncodeQueryValue(const char* text, char* out, size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    size_t at = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (IsUnreserved(*p)) {
            if (at + 1 >= size) break;
            out[at++] = static_cast<char>(*p);
        } else {
            if (at + 3 >= size) break;
            out[at++] = '%';
            out[at++] = kHex[*p >> 4];
            out[at++] = kHex[*p & 15];
        }
    }
    out[at] = '\0';
}

// Appends a formatted piece; false when it does not fit whole.
bool Append(char* out, size_t size, size_t* at, const char* format, ...) {
    if (*at >= size) return false;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(out + *at, size - *at, format, args);
    va_end(args);
    if (n < 0 || static_cast<size_t>(n) >= size - *at) return false;
    *at += static_cast<size_t>(n);
    return true;
}

// A decimal number with optional leading blanks and sign, as far as its
// digits go (none: 0), held to the range a field can take.
int64_t ReadNumber(const char* begin, const char* end) {
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > UINT32_MAX) value = static_cast<int64_t>(UINT32_MAX) + 1;
    }
    if (negative) value = -value;
    if (value < INT32_MIN) value = INT32_MIN;
    if (value > UINT32_MAX) value = UINT32_MAX;
    return value;
}

int32_t ToField(int64_t value) { return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value); }

}  // namespace

CScoreSubmitter::CScoreSubmitter() { getIniString(host_, sizeof(host_), "ScoreServer", "", "rua.ini"); }

CScoreSubmitter::~CScoreSubmitter() = default;

void CScoreSubmitter::SetServerHost(const char* host) { CopyBounded(host_, sizeof(host_), host, SIZE_MAX); }

void CScoreSubmitter::SetText(const char* text) { CopyBounded(status_, kStatusSize, text, SIZE_MAX); }

// Four lanes of a 64-bit FNV-1a hash over the name's bytes, then the score
// and the game number as 4 little-endian bytes each; each lane starts from the
// FNV offset basis mixed with its lane number (1-4), is finalised with Mix
// and gives 8 base-36 digits, lowest first.
bool CScoreSubmitter::ComputeDigest(char* out, const CHighScore* record, int32_t score) const {
    if (!out) return false;
    out[0] = '\0';
    if (!record || score == 0 || record->name[0] == '\0') return false;
    size_t nameLength = strnlen(record->name, CHighScore::kNameSize);
    uint8_t numbers[8];
    const uint32_t values[2] = {static_cast<uint32_t>(score), static_cast<uint32_t>(gameNumber_)};
    for (int v = 0; v < 2; ++v)
        for (int b = 0; b < 4; ++b) numbers[v * 4 + b] = static_cast<uint8_t>(values[v] >> (8 * b));
    for (int lane = 0; lane < 4; ++lane) {
        uint64_t h = 0xcbf29ce484222325ull ^ Mix(static_cast<uint64_t>(lane + 1));
        h = HashBytes(h, reinterpret_cast<const uint8_t*>(record->name), nameLength);
        h = Mix(HashBytes(h, numbers, sizeof(numbers)));
        for (int k = 0; k < 8; ++k) {
            out[lane * 8 + k] = kDigestAlphabet[h % 36];
            h /= 36;
        }
    }
    out[32] = '\0';
    return true;
}

bool CScoreSubmitter::FormatQuery(char* out, size_t size, const CHighScore& r, const char* digest,
                                  int32_t gameStartTime, int32_t version) const {
    char name[CHighScore::kNameSize * 3 + 1];
    EncodeQueryValue(r.name, name, sizeof(name));
    size_t at = 0;
    out[0] = '\0';
    return Append(out, size, &at, "game=%d&name=%s&score_id=%u", gameNumber_, name, r.scoreId) &&
           Append(out, size, &at, "&score=%d&hours_played=%d&techpoints_earned=%d&babies_made=%d", r.score,
                  r.hoursPlayed, r.techPointsEarned, r.babiesMade) &&
           Append(out, size, &at, "&food_gathered=%d&people_cured=%d&crabs_found=%d&peak_population=%d",
                  r.foodGathered, r.peopleCured, r.crabsFound, r.peakPopulation) &&
           Append(out, size, &at, "&deaths=%d&oldest_villager=%d&number_events=%d&twins_birthed=%d", r.deaths,
                  r.oldestVillager, r.numberEvents, r.twinsBorn) &&
           Append(out, size, &at, "&triplets_birthed=%d&version=%d&digest=%s&game_starttime=%d&puzzles_solved=%d",
                  r.tripletsBorn, version, digest, gameStartTime, r.puzzlesSolved);
}

bool CScoreSubmitter::Submit(const CHighScore& record, int32_t gameStartTime, int32_t version) {
    status_[0] = '\0';
    char digest[kDigestSize];
    if (!ComputeDigest(digest, &record, record.score)) return false;
    char query[kMaxQuery + 1];
    if (!FormatQuery(query, sizeof(query), record, digest, gameStartTime, version)) return false;
    if (host_[0] == '\0') return false;
    char url[sizeof(host_) + 32];
    std::snprintf(url, sizeof(url), "http://%s%s", host_, kServicePath);
    if (Open(kAgent) && Get(url, query)) ReadReply();
    Close();
    return StatusSaysSuccess();
}

int CScoreSubmitter::ReadReply() {
    // Records count only after this reply's own "highscores" line.
    inRecords_ = false;
    char piece[kReadPiece];
    char line[kMaxLine + 1];
    size_t length = 0;
    int total = 0;
    for (;;) {
        int n = ReadData(piece, kReadPiece);
        if (n <= 0) break;
        if (n > kReadPiece) n = kReadPiece;
        total = total > INT_MAX - n ? INT_MAX : total + n;
        for (int i = 0; i < n; ++i) {
            char c = piece[i];
            if (c == '\n' || c == '\0') {
                line[length] = '\0';
                ParseReplyLine(line);
                length = 0;
            } else if (length < kMaxLine) {
                line[length++] = c;
            }
        }
    }
    if (length) {
        line[length] = '\0';
        ParseReplyLine(line);
    }
    return total;
}

void CScoreSubmitter::ParseReplyLine(const char* line) {
    if (!line || line[0] == '\0') return;
    if (line[0] == ';') {
        if (std::strstr(line, "highscores")) inRecords_ = true;
        else SetText(line);
        return;
    }
    if (!inRecords_) return;

    // A name and fifteen numbers; runs of separators count as one.
    constexpr int kFields = 16;
    const char* begin[kFields];
    const char* end[kFields];
    int count = 0;
    const char* p = line;
    while (*p && count < kFields) {
        while (*p == ',' || *p == '\n') ++p;
        if (!*p) break;
        begin[count] = p;
        while (*p && *p != ',' && *p != '\n') ++p;
        end[count++] = p;
    }
    if (count < kFields) return;
    int64_t v[kFields - 1];
    for (int i = 0; i < kFields - 1; ++i) v[i] = ReadNumber(begin[i + 1], end[i + 1]);
    if (ToField(v[0]) == 0) return;
    char name[CHighScore::kNameSize];
    CopyBounded(name, sizeof(name), begin[0], static_cast<size_t>(end[0] - begin[0]));
    // The reply's order: score, hours, tech points, babies, food, cured, crabs,
    // peak population, deaths, oldest, events, twins, triplets, puzzles, score id.
    returned_ = std::make_unique<CHighScore>(static_cast<uint32_t>(v[14]), name, ToField(v[0]), ToField(v[1]),
                                             ToField(v[2]), ToField(v[3]), ToField(v[4]), ToField(v[5]),
                                             ToField(v[6]), ToField(v[7]), ToField(v[8]), ToField(v[9]),
                                             ToField(v[10]), ToField(v[11]), ToField(v[12]), ToField(v[13]));
}

// "success" as a word of its own: ";unsuccessful" or ";successes" are not.
bool CScoreSubmitter::StatusSaysSuccess() const {
    static constexpr size_t kWord = 7;
    for (const char* at = std::strstr(status_, "success"); at; at = std::strstr(at + 1, "success")) {
        bool startsWord = at == status_ || !IsWordChar(at[-1]);
        if (startsWord && !IsWordChar(at[kWord])) return true;
    }
    return false;
}

CScoreSubmission::CScoreSubmission() : submitter_(new CScoreSubmitter) {}

CScoreSubmission::CScoreSubmission(const char* host) : submitter_(new CScoreSubmitter) {
    submitter_->SetServerHost(host);
}

CScoreSubmission::~CScoreSubmission() { delete submitter_; }

bool CScoreSubmission::Submit(const CHighScore& record, int32_t gameStartTime, int32_t version) {
    return submitter_->Submit(record, gameStartTime, version);
}

const CHighScore* CScoreSubmission::GetReturnedScore() const { return submitter_->GetReturnedScore(); }

const char* CScoreSubmission::GetText() const { return submitter_->GetText(); }
