#pragma once
// A small HTTP client for the game: one session, one connection and one GET
// request at a time, over the platform's internet functions. It keeps the
// handles and the code of the last call that failed; it never logs what it
// sends, so credentials and query values stay out of every file.
#include <cstdint>
#include <string>

#include "platform/net/internet.h"

class CWebClient {
public:
    CWebClient() = default;
    virtual ~CWebClient();
    CWebClient(const CWebClient&) = delete;
    CWebClient& operator=(const CWebClient&) = delete;

    // Copies; an empty text (or nullptr) means none.
    void SetProxy(const char* proxy);
    void SetCredentials(const char* user, const char* password);
    // Limits for the sessions opened from now on, in milliseconds (0: the
    // platform's defaults of a few seconds).
    void SetTimeouts(uint32_t connectMs, uint32_t transferMs);

    // Closes whatever is open, then opens a session (through the proxy when
    // one is set, directly when that fails or none is set).
    bool Open(const char* agent);
    // Closes the request, the connection and the session.
    void Close();
    // Sends a GET of url ("http://host[:port]/path"; the scheme may be left
    // out) with the query appended after "?" when not empty. The host must be
    // letters, digits, '.' and '-' with an optional port, and neither the URL
    // nor the query may hold a space or a control character: such a request
    // is refused before anything connects.
    bool Get(const char* url, const char* query);
    // Up to size bytes of the reply that follow what was read before; 0 at
    // its end, without a request, or when the read fails.
    virtual int ReadData(char* buffer, int size);

    uint32_t GetLastErrorCode() const { return lastError_; }
    bool IsOpen() const { return internet_ != nullptr; }
    bool HasRequest() const { return request_ != nullptr; }

private:
    void CloseRequest();
    void RecordError() { lastError_ = GetLastError(); }

    std::string proxy_;
    std::string user_;
    std::string password_;
    uint32_t connectMs_ = 0;
    uint32_t transferMs_ = 0;
    HINTERNET internet_ = nullptr;
    HINTERNET connection_ = nullptr;
    HINTERNET request_ = nullptr;
    uint32_t lastError_ = INTERNET_ERROR_NONE;
};
