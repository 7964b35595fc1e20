/*
 * Runs one GET at a time through three nested handles: session, connection and request. Open must
 * succeed before Get, and Get before ReadData, which hands out the reply in pieces. Close releases
 * the handles from the innermost outward. Failures store a code in lastError_, which success does
 * not reset, so the return value tells whether Open or Get worked.
 */
#include "game/web_client.h"

#include <cstring>

namespace {

// Longest host ("name:port") the client takes from a URL.
constexpr size_t kMaxHostText = 262;

// Accepts bytes 0x21 to 0x7e, so accented letters must arrive percent-encoded. A null text passes,
// which lets Get take a null query.
bool IsPlainText(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

void Wipe(std::string& text) {
    // volatile keeps the zero writes from being optimised away as dead stores; clear by itself
    // need not erase the characters.
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
    text.clear();
}

}  // namespace

CWebClient::~CWebClient() {
    Close();
    Wipe(password_);
}

void CWebClient::SetProxy(const char* proxy) { proxy_ = proxy ? proxy : ""; }

void CWebClient::SetCredentials(const char* user, const char* password) {
    user_ = user ? user : "";
    // The assignment may move to a new allocation, so the old password is erased while its buffer
    // is still at hand.
    Wipe(password_);
    password_ = password ? password : "";
}

void CWebClient::SetTimeouts(uint32_t connectMs, uint32_t transferMs) {
    connectMs_ = connectMs;
    transferMs_ = transferMs;
}

bool CWebClient::Open(const char* agent) {
    Close();
    if (!proxy_.empty()) {
        internet_ = InternetOpenA(agent, INTERNET_OPEN_TYPE_PROXY, proxy_.c_str(), nullptr, 0);
        if (!internet_) RecordError();
    }
    // Runs when no proxy is set or the proxy session failed. In the second case lastError_ keeps
    // the proxy's code even if this attempt succeeds.
    if (!internet_) {
        internet_ = InternetOpenA(agent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (!internet_) {
            RecordError();
            return false;
        }
    }
    if (connectMs_) InternetSetOptionA(internet_, INTERNET_OPTION_CONNECT_TIMEOUT, connectMs_);
    if (transferMs_) InternetSetOptionA(internet_, INTERNET_OPTION_RECEIVE_TIMEOUT, transferMs_);
    return true;
}

void CWebClient::CloseRequest() {
    if (request_) InternetCloseHandle(request_);
    if (connection_) InternetCloseHandle(connection_);
    request_ = nullptr;
    connection_ = nullptr;
}

void CWebClient::Close() {
    CloseRequest();
    if (internet_) InternetCloseHandle(internet_);
    internet_ = nullptr;
}

bool CWebClient::Get(const char* url, const char* query) {
    if (!internet_) {
        lastError_ = INTERNET_ERROR_INVALID_PARAMETER;
        return false;
    }
    // The earlier reply is gone even when the new URL is refused below.
    CloseRequest();
    if (!url || !IsPlainText(url) || !IsPlainText(query)) {
        lastError_ = INTERNET_ERROR_INVALID_PARAMETER;
        return false;
    }
    const char* rest = url;
    if (std::strncmp(rest, "http://", 7) == 0) rest += 7;
    const char* slash = std::strchr(rest, '/');
    // For localhost:8080/a/b with query x=1 the host part is the first 14 characters and the path
    // becomes /a/b?x=1. Without a slash the path is just /.
    size_t hostLength = slash ? static_cast<size_t>(slash - rest) : std::strlen(rest);
    std::string hostName;
    uint16_t port = 0;
    if (hostLength == 0 || hostLength > kMaxHostText || !InternetSplitHostPort(rest, hostLength, &hostName, &port)) {
        lastError_ = INTERNET_ERROR_INVALID_PARAMETER;
        return false;
    }
    std::string path = "/";
    if (slash) path += slash + 1;
    if (query && *query) {
        path += "?";
        path += query;
    }

    connection_ = InternetConnectA(internet_, hostName.c_str(), port, user_.empty() ? nullptr : user_.c_str(),
                                   password_.empty() ? nullptr : password_.c_str(), INTERNET_SERVICE_HTTP, 0, 0);
    if (!connection_) {
        RecordError();
        return false;
    }
    const uint32_t flags =
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_COOKIES;
    request_ = HttpOpenRequestA(connection_, "GET", path.c_str(), "HTTP/1.0", nullptr, nullptr, flags, 0);
    if (!request_ || !HttpSendRequestA(request_, nullptr, 0, nullptr, 0)) {
        // The code is read before closing, as the close calls could replace it.
        RecordError();
        CloseRequest();
        return false;
    }
    return true;
}

int CWebClient::ReadData(char* buffer, int size) {
    if (!request_ || !buffer || size <= 0) return 0;
    uint32_t read = 0;
    if (!InternetReadFile(request_, buffer, static_cast<uint32_t>(size), &read)) {
        RecordError();
        return 0;
    }
    // This may be less than size before the reply ends, so a caller has to keep reading until 0.
    return static_cast<int>(read);
}
