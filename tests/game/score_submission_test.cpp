/*
 * Tests score submission from the digest and the reply parser up to whole transfers over a local
 * connection. ScriptedReply overrides ReadData, so the parser can run without a network, while
 * Submitter sends real requests to a LoopbackServer and the tests compare what the server received
 * with what the submitter reports. The tests on SubmitScoreTest go one level higher: they start
 * from the statistics and check which parts of the service's record are taken back into the
 * statistics and the game's block.
 */
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/score_submission.h"
#include "game/statistics.h"
#include "tests/game/game_fixture.h"
#include "tests/game/loopback_server.h"

namespace {

// A name and fifteen numbers. The score 5000 comes first, then hours played 3, with puzzles solved
// 2 next to last and the score id 77 at the end.
const char* kRecordLine = "Kaleo,5000,3,7,2,40,1,9,12,0,31,4,1,0,2,77";

// The values differ almost everywhere, so two swapped fields would show in the request line that
// SendsOneHttp10GetWithTheKeysInOrder expects.
CHighScore SampleRecord(const char* name = "Mele") {
    return CHighScore(41, name, 1234, 5, 600, 3, 900, 2, 7, 14, 0, 22, 6, 1, 0, 4);
}

// A submitter with short limits, pointed at the given host.
struct Submitter : CScoreSubmitter {
    explicit Submitter(const std::string& host) {
        SetServerHost(host.c_str());
        SetTimeouts(1000, 1000);
    }
};

// Serves a fixed reply in pieces of at most `piece` bytes per read, the way
// a slow connection hands it over.
struct ScriptedReply : CScoreSubmitter {
    ScriptedReply(std::string reply, int piece) : reply_(std::move(reply)), piece_(piece) {}
    // Returns the smallest of what is left, what the caller has room for and the piece size. Once
    // the reply is used up that is 0, which the reader takes as the end of the data.
    int ReadData(char* buffer, int size) override {
        int n = static_cast<int>(reply_.size() - at_);
        if (n > size) n = size;
        if (n > piece_) n = piece_;
        std::memcpy(buffer, reply_.data() + at_, static_cast<size_t>(n));
        at_ += static_cast<size_t>(n);
        ++reads;
        return n;
    }
    std::string reply_;
    size_t at_ = 0;
    int piece_;
    int reads = 0;
};

// The count includes the entries "." and ".." and the descriptor opendir itself uses, so it is too
// high by a fixed amount. Only the comparison of two counts means anything.
int OpenDescriptors() {
    int n = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    while (readdir(dir)) ++n;
    closedir(dir);
    return n;
}

std::string FirstLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

}  // namespace

TEST(HighScoreTest, NameIsCutTo31CharactersAndTerminated) {
    std::string longName(40, 'x');
    CHighScore r(9, longName.c_str(), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    EXPECT_EQ(std::string(r.name), std::string(31, 'x'));
    EXPECT_EQ(r.score, 1);
    // The numbers 1 to 14 are passed in order, so checking the first and the last one catches a
    // constructor that shifts its fields.
    EXPECT_EQ(r.puzzlesSolved, 14);
    EXPECT_EQ(r.scoreId, 9u);
}

TEST(ScoreDigestTest, ThirtyTwoDigitsOrLettersThatFollowNameAndScore) {
    CScoreSubmitter s;
    CHighScore r = SampleRecord();
    char a[CScoreSubmitter::kDigestSize], b[CScoreSubmitter::kDigestSize];
    ASSERT_TRUE(s.ComputeDigest(a, &r, r.score));
    ASSERT_EQ(std::strlen(a), 32u);
    // The accepted range is all of a to z, wider than hexadecimal digits, so the digest must not
    // be treated as a hex number.
    for (const char* p = a; *p; ++p) EXPECT_TRUE((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z')) << a;
    ASSERT_TRUE(s.ComputeDigest(b, &r, r.score));
    EXPECT_STREQ(a, b);
    ASSERT_TRUE(s.ComputeDigest(b, &r, r.score + 1));
    EXPECT_STRNE(a, b);
    CHighScore other = SampleRecord("Melf");
    ASSERT_TRUE(s.ComputeDigest(b, &other, r.score));
    EXPECT_STRNE(a, b);

    CHighScore unnamed = SampleRecord("");
    // A score of 0, an empty name and a null record are each refused. The buffer still held a full
    // digest from the call above, so the empty string at the end shows that a refusal clears it.
    EXPECT_FALSE(s.ComputeDigest(b, &r, 0));
    EXPECT_FALSE(s.ComputeDigest(b, &unnamed, 10));
    EXPECT_FALSE(s.ComputeDigest(b, nullptr, 10));
    EXPECT_STREQ(b, "");
}

TEST(ScoreReplyTest, PiecesOfAnySizeAreReadWholeAndOverlongLinesAreCut) {
    // 257 bytes whose very last byte completes the status word.
    std::string reply = ";highscores\n" + std::string(kRecordLine) + "\n";
    // The list header, the record and their line ends take 12 + 42 + 1 = 55 bytes and the closing
    // "\n;success" takes 9, so 193 spaces fill the reply up to 257.
    reply += std::string(257 - reply.size() - 9, ' ') + "\n;success";
    ASSERT_EQ(reply.size(), 257u);
    // Pieces of at most 256 bytes can never hold all 257, so the final "s" of the status word
    // arrives in a later read than the start of the reply. That last line has no line end either,
    // so the end of the data has to complete it.
    for (int piece : {1, 2, 255, 256}) {
        ScriptedReply s(reply, piece);
        EXPECT_EQ(s.ReadReply(), 257) << piece;
        EXPECT_STREQ(s.GetText(), ";success") << piece;
        ASSERT_NE(s.GetReturnedScore(), nullptr) << piece;
        EXPECT_EQ(s.GetReturnedScore()->scoreId, 77u) << piece;
    }

    // A 5000-byte status line reaches the parser as its first 4096 bytes; the
    // line after it is read as usual (and a NUL ends a line too).
    std::string longLine = ";" + std::string(4999, 'a');
    // The NUL is added as a one-character string because a literal "\0" would be appended as an
    // empty C string and vanish.
    ScriptedReply s(longLine + "\n;highscores\n" + kRecordLine + std::string(1, '\0') + ";done\r", 256);
    s.ReadReply();
    EXPECT_EQ(std::string(s.GetText()), ";done\r");
    ASSERT_NE(s.GetReturnedScore(), nullptr);
    ScriptedReply cut(longLine + "\n", 256);
    cut.ReadReply();
    // The status text is cut a second time, to its own buffer, with one place kept for the
    // terminator.
    EXPECT_EQ(std::strlen(cut.GetText()), CScoreSubmitter::kStatusSize - 1);
}

TEST(ScoreReplyTest, RecordLinesNeedAllFifteenNumbersAndAScore) {
    ScriptedReply s("", 256);
    // A complete record is still ignored as long as no ";highscores" line has come before it.
    s.ParseReplyLine("Early,5000,3,7,2,40,1,9,12,0,31,4,1,0,2,77");
    EXPECT_EQ(s.GetReturnedScore(), nullptr);
    s.ParseReplyLine(";highscores");
    // Empty fields are skipped rather than counted, so the name is "Ana" and the score 900 in
    // spite of the extra commas. "x7" is kept as a field but reads as 0, so the numbers after it
    // stay in place. The id 4000000000 is above 2147483647 and fits only because scoreId is
    // unsigned.
    s.ParseReplyLine(",,Ana,,900,-3,x7,2,40,1,9,12,0,31,4,1,0,2,4000000000\r");
    ASSERT_NE(s.GetReturnedScore(), nullptr);
    const CHighScore& r = *s.GetReturnedScore();
    EXPECT_STREQ(r.name, "Ana");
    EXPECT_EQ(r.score, 900);
    EXPECT_EQ(r.hoursPlayed, -3);
    EXPECT_EQ(r.techPointsEarned, 0);  // no number
    EXPECT_EQ(r.puzzlesSolved, 2);
    EXPECT_EQ(r.scoreId, 4000000000u);
    s.ParseReplyLine("Bo,5000,3,7,2,40,1,9,12,0,31,4,1,0,2");   // fourteen numbers
    s.ParseReplyLine("Cy,0,3,7,2,40,1,9,12,0,31,4,1,0,2,77");   // score 0
    s.ParseReplyLine("Di,99999999999,3,7,2,40,1,9,12,0,31,4,1,0,2,77");
    // A later valid record replaces the earlier one, so "Di" takes the place of "Ana". Its score
    // of 99999999999 does not fit in 32 signed bits and is held at the maximum.
    EXPECT_STREQ(s.GetReturnedScore()->name, "Di");
    EXPECT_EQ(s.GetReturnedScore()->score, 2147483647);
}

TEST(ScoreSubmitTest, TheReplyDecidesTheResult) {
    struct Case {
        const char* what;
        std::string body;
        bool result;
        const char* status;
        int score;  // of the returned record; 0: none
    };
    const std::string rec = kRecordLine;
    // The last status line decides: success followed by failure is a failure, and the other way
    // round is a success. The word must stand alone in a line that begins with ";", so
    // "unsuccessful" and "successes" do not count while "success!" does. The record is judged
    // separately and can be returned even when the submission fails.
    const Case cases[] = {
        {"the service's answer", ";highscores\n" + rec + "\n;success\n", true, ";success", 5000},
        {"records before the list", rec + "\n;success\n", true, ";success", 0},
        {"success after a failure", ";failed\n;success\n", true, ";success", 0},
        {"failure after success", ";success\n;failed\n", false, ";failed", 0},
        {"records without success", ";highscores\n" + rec + "\n;busy\n", false, ";busy", 5000},
        {"unsuccessful", ";unsuccessful\n", false, ";unsuccessful", 0},
        {"success inside a word", ";successes pending\n", false, ";successes pending", 0},
        {"success as a word", ";score kept: success!\r\n", true, ";score kept: success!\r", 0},
        {"success outside a status line", "success\n", false, "", 0},
        {"CR LF lines", ";highscores\r\n" + rec + "\r\n;success\r\n", true, ";success\r", 5000},
    };
    for (const Case& c : cases) {
        // Each case gets a new server and a new submitter, so no status or record is carried over
        // from the case before.
        LoopbackServer server(LoopbackServer::Ok(c.body));
        Submitter s(server.Host());
        CHighScore record = SampleRecord();
        EXPECT_EQ(s.Submit(record, 1700000000, 1002), c.result) << c.what;
        EXPECT_STREQ(s.GetText(), c.status) << c.what;
        // A missing record is mapped to 0, which cannot be mistaken for a real one because record
        // lines with score 0 are refused.
        EXPECT_EQ(s.GetReturnedScore() ? s.GetReturnedScore()->score : 0, c.score) << c.what;
        if (c.score) {
            EXPECT_EQ(s.GetReturnedScore()->hoursPlayed, 3) << c.what;
            EXPECT_EQ(s.GetReturnedScore()->scoreId, 77u) << c.what;
            EXPECT_STREQ(s.GetReturnedScore()->name, "Kaleo") << c.what;
        }
        EXPECT_FALSE(s.IsOpen()) << c.what;
    }
}

TEST(ScoreSubmitTest, SendsOneHttp10GetWithTheKeysInOrder) {
    LoopbackServer server(LoopbackServer::Ok(";success\n"));
    Submitter s(server.Host());
    // The name holds "&", "=" and a space, which would split the query or the request line if sent
    // as they are. They must arrive as %26, %3D and %20.
    CHighScore record = SampleRecord("A&B=C d");
    char digest[CScoreSubmitter::kDigestSize];
    // The digest is worked out here from the same record with its name unescaped, and the request
    // must carry exactly that value.
    ASSERT_TRUE(s.ComputeDigest(digest, &record, record.score));
    ASSERT_TRUE(s.Submit(record, 1700000123, 1002));
    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& req = requests[0];
    EXPECT_EQ(FirstLine(req),
              "GET /scoresHM3.php?game=0&name=A%26B%3DC%20d&score_id=41&score=1234&hours_played=5"
              "&techpoints_earned=600&babies_made=3&food_gathered=900&people_cured=2&crabs_found=7"
              "&peak_population=14&deaths=0&oldest_villager=22&number_events=6&twins_birthed=1"
              "&triplets_birthed=0&version=1002&digest=" +
                  std::string(digest) + "&game_starttime=1700000123&puzzles_solved=4 HTTP/1.0");
    EXPECT_NE(req.find("\r\nUser-Agent: GameWebBrowser\r\n"), std::string::npos) << req;
    EXPECT_NE(req.find("\r\nConnection: close\r\n"), std::string::npos) << req;
    EXPECT_NE(req.find("\r\nHost: " + server.Host() + "\r\n"), std::string::npos) << req;
    // These are headers a client library might add by itself, so their absence is checked as well.
    EXPECT_EQ(req.find("Accept:"), std::string::npos) << req;
    EXPECT_EQ(req.find("Cookie"), std::string::npos) << req;
    EXPECT_EQ(req.find("Referer"), std::string::npos) << req;
}

TEST(ScoreSubmitTest, AReplyTricklingInByteByByteIsReadWhole) {
    // The body again ends without a line end, so the final status counts only if the reader goes
    // on until the connection closes.
    LoopbackServer server(LoopbackServer::Ok(";highscores\n" + std::string(kRecordLine) + "\n;success"),
                          LoopbackServer::Mode::ByteByByte);
    Submitter s(server.Host());
    EXPECT_TRUE(s.Submit(SampleRecord(), 1, 1002));
    ASSERT_NE(s.GetReturnedScore(), nullptr);
    EXPECT_EQ(s.GetReturnedScore()->scoreId, 77u);
}

TEST(ScoreSubmitTest, NoServerOrNoAnswerFailsAndLeavesNothingOpen) {
    {
        // Warm up the transfer library, which keeps a few files of its own open.
        Submitter warm("127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()));
        warm.Submit(SampleRecord(), 1, 1002);
    }
    // Taken after the warm-up, so files the library keeps open are already in the count and cannot
    // look like a leak.
    int before = OpenDescriptors();
    Submitter s("127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()));
    EXPECT_FALSE(s.Submit(SampleRecord(), 1, 1002));
    EXPECT_EQ(s.GetLastErrorCode(), static_cast<uint32_t>(INTERNET_ERROR_CANNOT_CONNECT));
    EXPECT_STREQ(s.GetText(), "");
    EXPECT_FALSE(s.IsOpen());
    // The submitter s still exists here, so Submit itself must have closed its connection and not
    // left that to the destructor.
    EXPECT_EQ(OpenDescriptors(), before);

    // This server accepts the connection and reads the request, so connecting succeeds and only
    // the wait for an answer runs out. That is why the code expected here is a timeout and not a
    // failed connection. The single connection also shows that the request is not repeated.
    LoopbackServer silent("", LoopbackServer::Mode::Silent);
    Submitter waiting(silent.Host());
    EXPECT_FALSE(waiting.Submit(SampleRecord(), 1, 1002));
    EXPECT_EQ(waiting.GetLastErrorCode(), static_cast<uint32_t>(INTERNET_ERROR_TIMEOUT));
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_FALSE(waiting.IsOpen());
}

TEST(ScoreSubmitTest, ServerErrorsAreFailures) {
    // The body claims success on purpose, to show that the HTTP status is decisive.
    LoopbackServer server("HTTP/1.0 500 Oops\r\n\r\n;success\n");
    Submitter s(server.Host());
    EXPECT_FALSE(s.Submit(SampleRecord(), 1, 1002));
    EXPECT_EQ(s.GetLastErrorCode(), static_cast<uint32_t>(INTERNET_ERROR_HTTP_STATUS));
}

TEST(ScoreSubmitTest, NothingIsSentWithoutARecordWorthSendingOrAHost) {
    LoopbackServer server(LoopbackServer::Ok(";success\n"));
    Submitter s(server.Host());
    CHighScore zero = SampleRecord();
    zero.score = 0;
    EXPECT_FALSE(s.Submit(zero, 1, 1002));
    EXPECT_FALSE(s.Submit(SampleRecord(""), 1, 1002));
    Submitter unset("");
    EXPECT_FALSE(unset.Submit(SampleRecord(), 1, 1002));
    // The server was listening all along, so a count of 0 means that a zero score and an empty
    // name were turned down before any connection was made.
    EXPECT_EQ(server.Connections(), 0);
}

TEST(WebClientTest, HostsAndPathsThatCouldBendTheRequestAreRefused) {
    LoopbackServer server(LoopbackServer::Ok(";success\n"));
    const std::string host = server.Host();
    // A line break could add a header of its own and a space would end the request target early.
    // The others have a user part, no host, or a port that is 0, empty or 65536, one above the
    // highest valid port.
    const std::string urls[] = {
        "http://" + host + "\r\nX-Extra: 1/scoresHM3.php",
        "http://" + host + "/scores\nHM3.php",
        "http://" + host + "/scores HM3.php",
        "http://user@" + host + "/scoresHM3.php",
        "http:///scoresHM3.php",
        "http://127.0.0.1:0/scoresHM3.php",
        "http://127.0.0.1:65536/scoresHM3.php",
        "http://127.0.0.1:/scoresHM3.php",
    };
    CWebClient client;
    ASSERT_TRUE(client.Open("GameWebBrowser"));
    for (const std::string& url : urls) {
        EXPECT_FALSE(client.Get(url.c_str(), "a=1")) << url;
        EXPECT_EQ(client.GetLastErrorCode(), static_cast<uint32_t>(INTERNET_ERROR_INVALID_PARAMETER)) << url;
    }
    // The query is checked in the same way as the URL, and the host given to a submitter is
    // checked too.
    EXPECT_FALSE(client.Get(("http://" + host + "/scoresHM3.php").c_str(), "a=1\r\nX: 2"));
    Submitter injected(host + "\r\nX-Extra: 1");
    EXPECT_FALSE(injected.Submit(SampleRecord(), 1, 1002));
    EXPECT_EQ(server.Connections(), 0);

    // The plain URL still goes through, with or without the scheme.
    ASSERT_TRUE(client.Get((host + "/scoresHM3.php").c_str(), ""));
    char reply[64];
    int n = client.ReadData(reply, sizeof(reply));
    EXPECT_EQ(std::string(reply, static_cast<size_t>(n)), ";success\n");
    // A read of 0 marks the end of the body. After Close reads also give 0, and a new Get fails.
    EXPECT_EQ(client.ReadData(reply, sizeof(reply)), 0);
    EXPECT_EQ(FirstLine(server.Requests().at(0)), "GET /scoresHM3.php HTTP/1.0");
    client.Close();
    EXPECT_EQ(client.ReadData(reply, sizeof(reply)), 0);
    EXPECT_FALSE(client.Get((host + "/scoresHM3.php").c_str(), ""));
}

class SubmitScoreTest : public game_test::GameFixture {};

TEST_F(SubmitScoreTest, SendsTheTribesStatisticsAndTakesTheServicesRecord) {
    LoopbackServer server(LoopbackServer::Ok(";highscores\n" + std::string(kRecordLine) + "\n;success\n"));
    WriteIni("[rua]\nScoreServer = " + server.Host() + "\n");
    CStatistics& stats = CStatistics::GetInstance();
    stats.Reset();
    Game();
    // The 7300 advanced here is sent as hours_played=2, since only whole hours of 3600 seconds
    // count.
    Advance(7300);
    stats.SetStartTime(100);
    stats.AddBabies(4);
    stats.AddFoodGathered(321);
    stats.AddCrabsFound(6);
    stats.SetSolvedPuzzleCounter([] { return 3; });
    Game()->SetPlayerName("Lani");
    // This id goes out as score_id=12 and is replaced by 77, the id in the returned record, once
    // the submission has succeeded.
    Game()->GetBlock().scoreId = 12;

    ASSERT_TRUE(stats.SubmitScore());
    // The statistics object is shared by the whole process, so the counter is removed here and the
    // totals are reset at the end, before other tests use it.
    stats.SetSolvedPuzzleCounter(nullptr);
    std::string line = FirstLine(server.Requests().at(0));
    EXPECT_NE(line.find("?game=0&name=Lani&score_id=12&score=888&hours_played=2&techpoints_earned=99"
                        "&babies_made=4&food_gathered=321&people_cured=0&crabs_found=6"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("&version=1002&"), std::string::npos) << line;
    EXPECT_NE(line.find("&game_starttime=100&puzzles_solved=3 "),
              std::string::npos)
        << line;

    // Kaleo,5000,3,7,2,40,1,9,12,0,31,4,1,0,2,77
    const int32_t* got = stats.GetSecondBlock();
    // These are the thirteen numbers between the score and the id, in the order of the line. The
    // sixth is the number of crabs found: the line says 9, but the received block keeps 0 there.
    const int32_t expected[13] = {3, 7, 2, 40, 1, 0, 12, 0, 31, 4, 1, 0, 2};
    for (int f = 0; f < 13; ++f) EXPECT_EQ(got[f], expected[f]) << f;
    EXPECT_EQ(Game()->GetBlock().scoreId, 77u);
    EXPECT_EQ(stats.GetCrabsFound(), 6);  // the first block keeps the tribe's own counts
    stats.Reset();
}

TEST_F(SubmitScoreTest, WithoutAConfiguredServerNothingIsSent) {
    LoopbackServer server(LoopbackServer::Ok(";success\n"));
    WriteIni("[rua]\nUseVsync=0\n");
    // The reset clears the received block, so the 0 checked at the end shows that the later
    // submission wrote nothing into it.
    CStatistics::GetInstance().Reset();
    Game()->SetPlayerName("Lani");
    EXPECT_FALSE(CStatistics::GetInstance().SubmitScore());
    EXPECT_EQ(server.Connections(), 0);
    // A success without a record leaves the received block and the score id.
    Game()->GetBlock().scoreId = 5;
    // A submission built with a host of its own does not need the ini entry, so this one reaches
    // the server although none is configured.
    CScoreSubmission explicitHost(server.Host().c_str());
    EXPECT_TRUE(CStatistics::GetInstance().SubmitScore(explicitHost));
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(Game()->GetBlock().scoreId, 5u);
    EXPECT_EQ(CStatistics::GetInstance().GetSecondBlock()[0], 0);
}

TEST(WebClientTest, OnlyANamedProxyIsUsed) {
    LoopbackServer proxy(LoopbackServer::Ok(";success\n"));
    LoopbackServer service(LoopbackServer::Ok(";success\n"));
    // A proxy in the environment is not picked up.
    setenv("http_proxy", ("http://" + proxy.Host()).c_str(), 1);
    // Both spellings are set because libraries differ in which one they read. They are removed
    // right after the transfer so that later tests in this process do not inherit them.
    setenv("HTTP_PROXY", ("http://" + proxy.Host()).c_str(), 1);
    Submitter direct(service.Host());
    EXPECT_TRUE(direct.Submit(SampleRecord(), 1, 1002));
    unsetenv("http_proxy");
    unsetenv("HTTP_PROXY");
    EXPECT_EQ(proxy.Connections(), 0);
    EXPECT_EQ(service.Connections(), 1);

    // Names under ".invalid" are reserved and never resolve, so this can succeed only if the proxy
    // receives the name unresolved.
    Submitter viaProxy("scores.invalid:8080");
    viaProxy.SetProxy(proxy.Host().c_str());
    EXPECT_TRUE(viaProxy.Submit(SampleRecord(), 1, 1002));
    ASSERT_EQ(proxy.Requests().size(), 1u);
    // A request to a proxy carries the full URL instead of just the path. Searching backwards from
    // position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(proxy.Requests()[0].rfind("GET http://scores.invalid:8080/scoresHM3.php?game=0&", 0), 0u)
        << proxy.Requests()[0];
}
