/*
 * Serves a request by reading a local file in one go, while keeping the result hidden until the
 * frame counter moves on. Send resolves the address through PathOf and stores either the bytes or
 * an error text; the accessors show them once IsDone is true.
 */
#include "platform/files/WebRequest.h"

#include <cctype>
#include <string_view>

#include "platform/files/Files.h"

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and friends, as a file address escapes spaces and non-ASCII names.
std::string PercentDecoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // "a%20b" gives 2 * 16 + 0 = 32, a space. A '%' without two hex digits after it is copied
    // unchanged, so "100%" survives.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool HasScheme(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(url[i]))) return false;
    return true;
}

}  // namespace

// The accessors return references, so the empty result needs a string that outlives the call.
const std::string& WebRequest::Nothing() {
    static const std::string empty;
    return empty;
}

std::string WebRequest::PathOf(const std::string& url) {
    constexpr std::string_view FileScheme = "file://";
    if (url.starts_with(FileScheme)) {
        std::string rest = url.substr(FileScheme.size());
        // "file://localhost/x" names the same file as "file:///x".
        if (rest.starts_with("localhost/")) rest.erase(0, std::string_view("localhost").size());
        return PercentDecoded(rest);
    }
    if (HasScheme(url)) return "";
    // A plain path is not percent-decoded: "%20" in it stays three literal characters.
    return url;
}

void WebRequest::Send() {
    if (_sent) return;
    // Set before anything can fail, so a failed request also completes on a later frame and is not
    // retried by another Send.
    _sent = true;
    _sentFrame = _clock.frameCount;
    const std::string path = PathOf(_url);
    if (path.empty()) {
        _error = "unsupported address: " + _url;
        return;
    }
    if (!Files::Exists(path)) {
        _error = "file not found: " + path;
        return;
    }
    if (auto bytes = Files::ReadAll(path))
        _bytes = std::move(*bytes);
    else
        _error = "cannot read: " + path;
}

}  // namespace engine
