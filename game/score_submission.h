#pragma once
// Sends a player's score record to the high-score web service in one GET
// request and reads back the player's best record as the service keeps it.
//
// The service's host comes from the "ScoreServer" key of rua.ini ("host" or
// "host:port"); it is empty unless someone sets it, and then nothing is ever
// sent.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/high_score.h"
#include "game/web_client.h"

class CScoreSubmitter : public CWebClient {
public:
    static constexpr size_t kStatusSize = 4096;
    static constexpr size_t kMaxQuery = 4095;
    static constexpr size_t kDigestSize = 33;  // 32 characters and the terminator
    // A reply line longer than this is cut; the rest of that line is dropped.
    static constexpr size_t kMaxLine = 4096;
    static constexpr int kReadPiece = 256;

    // The host is read from rua.ini.
    CScoreSubmitter();
    ~CScoreSubmitter() override;

    // Sends the record with its digest and reads the reply. True when the
    // service's status line says "success". A record with a score of 0 or an
    // empty name, an unset host, or a query too long to send: nothing is
    // sent, false.
    bool Submit(const CHighScore& record, int32_t gameStartTime, int32_t version);

    // The record's tamper check: 32 characters of "0"-"9" and "a"-"z" into
    // out (kDigestSize bytes). It is a checksum the service recomputes, not a
    // secret. False (out left empty) without a record, with a score of 0 or
    // an empty name.
    bool ComputeDigest(char* out, const CHighScore* record, int32_t score) const;
    // Reads the reply to its end, line by line through ParseReplyLine; the
    // number of bytes read.
    int ReadReply();
    // One line of the reply: a ";" line with "highscores" starts the records,
    // any other ";" line becomes the status text; after that, a line
    // "name,score,...,score id" with a score other than 0 becomes the
    // returned record.
    void ParseReplyLine(const char* line);

    void SetText(const char* text);
    const char* GetText() const { return status_; }
    const CHighScore* GetReturnedScore() const { return returned_.get(); }
    // "host" or "host:port"; empty: nothing is sent.
    void SetServerHost(const char* host);
    const char* GetServerHost() const { return host_; }

private:
    bool FormatQuery(char* out, size_t size, const CHighScore& record, const char* digest, int32_t gameStartTime,
                     int32_t version) const;
    bool StatusSaysSuccess() const;

    std::unique_ptr<CHighScore> returned_;
    char status_[kStatusSize] = {};
    bool inRecords_ = false;
    int32_t gameNumber_ = 0;
    char host_[264] = {};
};

// Owns one submitter for the length of a submission.
class CScoreSubmission {
public:
    // The host from rua.ini.
    CScoreSubmission();
    // An explicit host ("host[:port]").
    explicit CScoreSubmission(const char* host);
    ~CScoreSubmission();
    CScoreSubmission(const CScoreSubmission&) = delete;
    CScoreSubmission& operator=(const CScoreSubmission&) = delete;

    bool Submit(const CHighScore& record, int32_t gameStartTime, int32_t version);
    const CHighScore* GetReturnedScore() const;
    const char* GetText() const;

private:
    CScoreSubmitter* submitter_;
};
