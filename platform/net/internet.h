#pragma once
// The internet functions the score submission talks to: a session, a
// connection to one HTTP host and one GET request whose reply is read in
// pieces. It runs over libcurl, one blocking transfer at a time, on the
// caller's thread.
//
// What goes out is kept narrow on purpose: plain HTTP only, no cookies, no
// redirects, no proxy unless one is named (nothing is taken from the
// environment), a connect and a transfer time limit, and "Connection: close".
// Host names, paths and verbs are checked before anything is sent, so no text
// handed in can add a line to the request.
//
// Handles are opaque and independent: each one copies what it needs from its
// parent, so they can be closed in any order. Every call that fails sets the
// code GetLastError() returns.
#include <cstddef>
#include <cstdint>
#include <string>

struct INTERNET_HANDLE;
using HINTERNET = INTERNET_HANDLE*;

// InternetOpenA access types.
enum : uint32_t {
    INTERNET_OPEN_TYPE_PRECONFIG = 0,  // the system's configuration: here always a direct connection
    INTERNET_OPEN_TYPE_DIRECT = 1,
    INTERNET_OPEN_TYPE_PROXY = 2,      // through the named proxy ("host" or "host:port")
};

// InternetConnectA service and port.
enum : uint32_t { INTERNET_SERVICE_HTTP = 3 };
constexpr uint16_t INTERNET_DEFAULT_HTTP_PORT = 80;

// HttpOpenRequestA flags. The transfer never uses a cache, never sends
// cookies and always closes its connection, so these are accepted for the
// caller's intent and change nothing.
enum : uint32_t {
    INTERNET_FLAG_RELOAD = 1u << 0,
    INTERNET_FLAG_NO_CACHE_WRITE = 1u << 1,
    INTERNET_FLAG_KEEP_CONNECTION = 1u << 2,
    INTERNET_FLAG_NO_COOKIES = 1u << 3,
};

// InternetSetOptionA options on a session, in milliseconds (0 keeps the default).
enum : uint32_t {
    INTERNET_OPTION_CONNECT_TIMEOUT = 1,  // default 5000
    INTERNET_OPTION_RECEIVE_TIMEOUT = 2,  // the whole transfer; default 10000
};

// The codes GetLastError() gives.
enum : uint32_t {
    INTERNET_ERROR_NONE = 0,
    INTERNET_ERROR_INVALID_PARAMETER = 1,  // a refused host, path, verb or handle
    INTERNET_ERROR_OUT_OF_MEMORY = 2,
    INTERNET_ERROR_CANNOT_CONNECT = 3,
    INTERNET_ERROR_NAME_NOT_RESOLVED = 4,
    INTERNET_ERROR_TIMEOUT = 5,
    INTERNET_ERROR_CONNECTION_ABORTED = 6,
    INTERNET_ERROR_REPLY_TOO_LARGE = 7,    // more than kInternetMaxReplyBytes of body
    INTERNET_ERROR_HTTP_STATUS = 8,        // the server answered outside 200-299
    INTERNET_ERROR_FAILED = 9,             // any other transfer failure
};

// A reply body is kept whole in memory up to this size.
constexpr size_t kInternetMaxReplyBytes = 1u << 20;

// A session with the given agent name; proxy is used only with
// INTERNET_OPEN_TYPE_PROXY and must then be a valid "host[:port]"; the bypass
// list and the flags are not used. nullptr on failure.
HINTERNET InternetOpenA(const char* agent, uint32_t accessType, const char* proxy, const char* proxyBypass,
                        uint32_t flags);

// Sets a session option; false for another handle or option.
bool InternetSetOptionA(HINTERNET session, uint32_t option, uint32_t value);

// A connection to host (letters, digits, '.' and '-' only) on port (0 means
// the default HTTP port) with an optional user name and password. Nothing is
// sent yet. nullptr on failure.
HINTERNET InternetConnectA(HINTERNET session, const char* host, uint16_t port, const char* user,
                           const char* password, uint32_t service, uint32_t flags, uintptr_t context);

// A request on the connection: only the verb "GET" and the versions
// "HTTP/1.0" and "HTTP/1.1"; the path starts with '/' and holds printable
// characters other than the space only. No referrer and no accepted types are
// sent (both must be nullptr). nullptr on failure.
HINTERNET HttpOpenRequestA(HINTERNET connection, const char* verb, const char* path, const char* version,
                           const char* referrer, const char* const* acceptTypes, uint32_t flags,
                           uintptr_t context);

// Runs the request and keeps the reply body for InternetReadFile. No extra
// headers and no body are supported (both must be empty). False when the
// transfer fails, times out, or the server answers outside 200-299.
bool HttpSendRequestA(HINTERNET request, const char* headers, uint32_t headersLength, const void* optional,
                      uint32_t optionalLength);

// Copies up to toRead bytes of the reply that follow what was read before;
// *read is 0 at the end. False for a request that was not sent.
bool InternetReadFile(HINTERNET request, void* buffer, uint32_t toRead, uint32_t* read);

// Frees any handle; false for nullptr.
bool InternetCloseHandle(HINTERNET handle);

// Splits the first length characters of text, "name" or "name:port", into a
// host name of letters, digits, '.' and '-' and a port of 1-65535 (the default
// HTTP port when none is given); false for anything else.
bool InternetSplitHostPort(const char* text, size_t length, std::string* name, uint16_t* port);

// The code of the last failing call.
uint32_t GetLastError();
