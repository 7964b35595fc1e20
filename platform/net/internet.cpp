/*
 * Provides a small WinINet-style interface for plain HTTP GET requests on top of libcurl. A
 * session handle holds the agent, proxy and timeouts, a connection copies them and adds host and
 * credentials, and a request copies the connection and adds the path. HttpSendRequestA runs the
 * whole transfer and collects the reply in the request, from which InternetReadFile then hands it
 * out piece by piece. The handle calls check the kind of handle they are given and record the
 * reason for a failure for GetLastError.
 */
#include "platform/net/internet.h"

#include <curl/curl.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// One struct serves as all three handles, so this tag is what tells the calls whether they were
// given the right one.
enum class Kind { Session, Connection, Request };

// Used for a new handle and again when an option is set to 0.
constexpr uint32_t kDefaultConnectMs = 5000;
constexpr uint32_t kDefaultTransferMs = 10000;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxPathLength = 8192;

// Written only on failure; a successful call leaves the old value, so it means something only
// right after a call has failed.
uint32_t g_lastError = INTERNET_ERROR_NONE;

bool Fail(uint32_t code) {
    g_lastError = code;
    return false;
}

// Fail for the calls that return a handle.
HINTERNET FailHandle(uint32_t code) {
    g_lastError = code;
    return nullptr;
}

// Colon, slash and @ are left out, so a host cannot move the boundaries of the URL it is later
// joined into. This also rules out IPv6 literals and underscores.
bool IsHostChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// The length is passed in, so the name may be part of a longer text, such as the host before a
// port.
bool IsValidHostName(const char* host, size_t length) {
    if (!host || length == 0 || length > kMaxHostLength) return false;
    for (size_t i = 0; i < length; ++i)
        if (!IsHostChar(host[i])) return false;
    return true;
}

// Printable characters other than the space, so the path stays one token of
// the request line.
bool IsValidPath(const char* path) {
    if (!path || path[0] != '/') return false;
    // n counts the characters already accepted, so a path of exactly 8192 passes and the next
    // character is refused.
    size_t n = 0;
    for (const char* p = path; *p; ++p, ++n) {
        // Where char is signed, bytes from 0x80 up would be negative; as unsigned they are caught
        // by the upper limit.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c >= 0x7f || n >= kMaxPathLength) return false;
    }
    return true;
}

// libcurl's global setup runs once, at the first call. Its result is kept, so a failure is not
// tried again.
bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

// Each handle owns copies of its settings and points to no other handle. A session or connection
// may therefore be closed while those made from it are still in use.
struct INTERNET_HANDLE {
    Kind kind = Kind::Session;
    std::string agent;
    std::string proxy;  // empty: direct
    uint32_t connectMs = kDefaultConnectMs;
    uint32_t transferMs = kDefaultTransferMs;
    std::string host;
    uint16_t port = INTERNET_DEFAULT_HTTP_PORT;
    std::string user;
    std::string password;
    std::string path;
    bool http11 = false;
    // Set only after a complete reply with a 2xx status; InternetReadFile refuses the request
    // until then.
    bool sent = false;
    std::vector<uint8_t> reply;
    // The offset in reply of the next byte to read, never beyond its size.
    size_t readPos = 0;
    bool replyTooLarge = false;

    ~INTERNET_HANDLE() {
        // The password should not linger in freed memory.
        volatile char* p = password.data();
        // Going through a volatile pointer keeps the compiler from dropping these writes as
        // useless just before the string is freed.
        for (size_t i = 0; i < password.size(); ++i) p[i] = 0;
    }
};

namespace {

// curl calls this for each piece of the body as it arrives, with the request as userData.
size_t CollectReply(char* data, size_t size, size_t count, void* userData) {
    auto* request = static_cast<INTERNET_HANDLE*>(userData);
    size_t n = size * count;
    // Compares with the room that is left instead of adding, so the sum cannot overflow. The reply
    // never grows past the limit, so the subtraction cannot go below zero.
    if (n > kInternetMaxReplyBytes - request->reply.size()) {
        request->replyTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    request->reply.insert(request->reply.end(), data, data + n);
    return n;
}

// Maps curl's results to the codes callers know. A reply cut off for its size ends in a write
// error, which would land in the default, so the sender checks replyTooLarge first.
uint32_t ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_OUT_OF_MEMORY: return INTERNET_ERROR_OUT_OF_MEMORY;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return INTERNET_ERROR_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT: return INTERNET_ERROR_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT: return INTERNET_ERROR_TIMEOUT;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: return INTERNET_ERROR_CONNECTION_ABORTED;
    case CURLE_URL_MALFORMAT: return INTERNET_ERROR_INVALID_PARAMETER;
    default: return INTERNET_ERROR_FAILED;
    }
}

// Owns the easy handle and the header list of one transfer.
struct Transfer {
    CURL* curl = nullptr;
    curl_slist* headers = nullptr;
    // Runs on every way out of HttpSendRequestA. The list has to last through the transfer,
    // because curl keeps only a pointer to it.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (curl) curl_easy_cleanup(curl);
    }
    bool AddHeader(const char* line) {
        // On failure the append returns null and leaves the list as it was, so headers is replaced
        // only on success and the old list still gets freed.
        curl_slist* next = curl_slist_append(headers, line);
        if (!next) return false;
        headers = next;
        return true;
    }
};

}  // namespace

// The preconfigured type leaves the proxy empty and so acts like the direct one. The last two
// parameters are ignored.
HINTERNET InternetOpenA(const char* agent, uint32_t accessType, const char* proxy, const char*, uint32_t) {
    std::string proxyText;
    if (accessType == INTERNET_OPEN_TYPE_PROXY) {
        std::string name;
        uint16_t port = 0;
        // Split only to check the form; the text is kept whole, since curl takes host and port
        // together.
        if (!proxy || !InternetSplitHostPort(proxy, std::strlen(proxy), &name, &port))
            return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
        proxyText = proxy;
    } else if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) {
        return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    }
    // The agent travels as a header value.
    for (const char* p = agent; p && *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7f) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    if (!CurlReady()) return FailHandle(INTERNET_ERROR_FAILED);
    auto* session = new (std::nothrow) INTERNET_HANDLE;
    if (!session) return FailHandle(INTERNET_ERROR_OUT_OF_MEMORY);
    session->kind = Kind::Session;
    session->agent = agent ? agent : "";
    session->proxy = proxyText;
    return session;
}

// Options can be set only on a session, and reach only the connections opened afterwards, since a
// connection copies the timeouts when it is made.
bool InternetSetOptionA(HINTERNET session, uint32_t option, uint32_t value) {
    if (!session || session->kind != Kind::Session) return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    switch (option) {
    case INTERNET_OPTION_CONNECT_TIMEOUT: session->connectMs = value ? value : kDefaultConnectMs; return true;
    case INTERNET_OPTION_RECEIVE_TIMEOUT: session->transferMs = value ? value : kDefaultTransferMs; return true;
    default: return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    }
}

// Only checks and stores: no network traffic happens until a request is sent.
HINTERNET InternetConnectA(HINTERNET session, const char* host, uint16_t port, const char* user,
                           const char* password, uint32_t service, uint32_t, uintptr_t) {
    if (!session || session->kind != Kind::Session || service != INTERNET_SERVICE_HTTP)
        return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    if (!host || !IsValidHostName(host, std::strlen(host))) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    // Credentials travel encoded in a header, but a line break in them is never
    // meant and is refused like one in the host.
    for (const char* text : {user, password})
        for (const char* p = text; p && *p; ++p)
            if (*p == '\r' || *p == '\n') return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    auto* connection = new (std::nothrow) INTERNET_HANDLE;
    if (!connection) return FailHandle(INTERNET_ERROR_OUT_OF_MEMORY);
    connection->kind = Kind::Connection;
    connection->agent = session->agent;
    connection->proxy = session->proxy;
    connection->connectMs = session->connectMs;
    connection->transferMs = session->transferMs;
    connection->host = host;
    // Port 0 stands for the default HTTP port.
    connection->port = port ? port : INTERNET_DEFAULT_HTTP_PORT;
    connection->user = user ? user : "";
    connection->password = password ? password : "";
    return connection;
}

// Accepts only what the sender can carry out: GET in capitals, HTTP/1.0 or 1.1, no referrer and no
// accept list. A null version means 1.0.
HINTERNET HttpOpenRequestA(HINTERNET connection, const char* verb, const char* path, const char* version,
                           const char* referrer, const char* const* acceptTypes, uint32_t, uintptr_t) {
    if (!connection || connection->kind != Kind::Connection) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    if (!verb || std::strcmp(verb, "GET") != 0) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    bool http11 = false;
    if (version && std::strcmp(version, "HTTP/1.1") == 0) http11 = true;
    else if (version && std::strcmp(version, "HTTP/1.0") != 0) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    if (!IsValidPath(path) || referrer || acceptTypes) return FailHandle(INTERNET_ERROR_INVALID_PARAMETER);
    // Copies the whole connection, credentials and timeouts included; only the kind, path and
    // version are then set.
    auto* request = new (std::nothrow) INTERNET_HANDLE(*connection);
    if (!request) return FailHandle(INTERNET_ERROR_OUT_OF_MEMORY);
    request->kind = Kind::Request;
    request->path = path;
    request->http11 = http11;
    return request;
}

// Blocks until the transfer is over or a timeout ends it. The same request may be sent again.
bool HttpSendRequestA(HINTERNET request, const char* headers, uint32_t headersLength, const void* optional,
                      uint32_t optionalLength) {
    if (!request || request->kind != Kind::Request) return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    // Extra headers and a body are refused, but null or empty ones pass.
    if ((headers && headersLength && *headers) || (optional && optionalLength))
        return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    // Cleared before anything below can fail, so a failed second send does not leave the first
    // reply readable.
    request->reply.clear();
    request->readPos = 0;
    request->sent = false;
    request->replyTooLarge = false;

    Transfer t;
    t.curl = curl_easy_init();
    if (!t.curl) return Fail(INTERNET_ERROR_OUT_OF_MEMORY);
    std::string url = "http://" + request->host + ":" + std::to_string(request->port) + request->path;
    CURL* c = t.curl;
    // The chain stops at the first option curl refuses. Redirects are not followed, so a 3xx
    // answer ends as a status error below. The transfer timeout covers the whole exchange,
    // connecting included, not just a pause in receiving. NOSIGNAL keeps curl from using signals
    // for its timeouts.
    bool ok = curl_easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_HTTP_VERSION,
                               request->http11 ? CURL_HTTP_VERSION_1_1 : CURL_HTTP_VERSION_1_0) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_USERAGENT, request->agent.c_str()) == CURLE_OK &&
              // An empty proxy turns off the proxy variables of the environment.
              curl_easy_setopt(c, CURLOPT_PROXY, request->proxy.c_str()) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request->connectMs)) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request->transferMs)) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectReply) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_WRITEDATA, request) == CURLE_OK;
    // A password without a user name is not sent.
    if (ok && !request->user.empty()) {
        ok = curl_easy_setopt(c, CURLOPT_USERNAME, request->user.c_str()) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_PASSWORD, request->password.c_str()) == CURLE_OK;
    }
    // "Accept:" with no value drops the accepted types curl would send.
    ok = ok && t.AddHeader("Accept:") && t.AddHeader("Pragma: no-cache") && t.AddHeader("Connection: close") &&
         curl_easy_setopt(c, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    if (!ok) return Fail(INTERNET_ERROR_FAILED);

    CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // Drops the part that arrived before the failure.
        request->reply.clear();
        return Fail(request->replyTooLarge ? INTERNET_ERROR_REPLY_TOO_LARGE : ErrorOf(result));
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // curl counts an error page such as a 404 as a successful transfer, so the status has to be
    // checked separately.
    if (status < 200 || status > 299) {
        request->reply.clear();
        return Fail(INTERNET_ERROR_HTTP_STATUS);
    }
    request->sent = true;
    return true;
}

// Reads on from where the last call stopped. The end is a success with *read at 0: a reply of 5000
// bytes read through a 4096-byte buffer gives 4096, 904 and then 0.
bool InternetReadFile(HINTERNET request, void* buffer, uint32_t toRead, uint32_t* read) {
    // Set before the checks, so a caller that ignores the result of a failed call still sees no
    // bytes.
    if (read) *read = 0;
    if (!request || request->kind != Kind::Request || !request->sent || !read || (!buffer && toRead))
        return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    size_t left = request->reply.size() - request->readPos;
    size_t n = toRead < left ? toRead : left;
    // Skipped for zero bytes, when buffer may be null.
    if (n) std::memcpy(buffer, request->reply.data() + request->readPos, n);
    request->readPos += n;
    *read = static_cast<uint32_t>(n);
    return true;
}

// Frees a handle of any kind, which must not be used afterwards.
bool InternetCloseHandle(HINTERNET handle) {
    if (!handle) return Fail(INTERNET_ERROR_INVALID_PARAMETER);
    delete handle;
    return true;
}

// Splits "name" or "name:port" without needing a terminator. For "host:8080", length is 9, the
// name takes 4 and the port has 9 - 4 - 1 = 4 digits. Either output may be null, and both stay
// untouched on failure. It returns only false, without recording an error code.
bool InternetSplitHostPort(const char* text, size_t length, std::string* name, uint16_t* port) {
    if (!text) return false;
    const char* colon = static_cast<const char*>(std::memchr(text, ':', length));
    size_t hostLength = colon ? static_cast<size_t>(colon - text) : length;
    if (!IsValidHostName(text, hostLength)) return false;
    uint32_t value = INTERNET_DEFAULT_HTTP_PORT;
    if (colon) {
        size_t digits = length - hostLength - 1;
        // Refuses a colon with nothing after it. Five digits reach at most 99999, so value cannot
        // overflow before the range check.
        if (digits == 0 || digits > 5) return false;
        value = 0;
        for (size_t i = 0; i < digits; ++i) {
            char c = colon[1 + i];
            // This also refuses a second colon, since the search above stops at the first.
            if (c < '0' || c > '9') return false;
            value = value * 10 + static_cast<uint32_t>(c - '0');
        }
        if (value == 0 || value > 65535) return false;
    }
    if (name) name->assign(text, hostLength);
    if (port) *port = static_cast<uint16_t>(value);
    return true;
}

uint32_t GetLastError() { return g_lastError; }
