#include "platform/system/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/system/Log.h"

extern char** environ;

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> name;
    return name;
}

Platform::UrlOpener& Opener() {
    static Platform::UrlOpener opener;
    return opener;
}

// Starts xdg-open without a shell, so that the address is one argument whatever it holds. When
// it reports that nothing opened the address (no handler for its scheme) and a fallback is
// given, the fallback goes the same way.
bool SpawnOpener(const std::string& url, const std::string& fallback) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot start xdg-open for " + url);
        return false;
    }
    // Reaped on the side, so that the frame loop never waits for the browser to come up.
    std::thread([pid, fallback] {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!fallback.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) SpawnOpener(fallback, "");
    }).detach();
    return true;
}

struct LanguageCode {
    std::string_view code;  // ISO 639-1, lower case
    std::string_view name;
};

constexpr LanguageCode Languages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"}, {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},  {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string Platform::LanguageFromLocale(std::string_view locale) {
    // The language code ends at the territory, the codeset or the modifier.
    const auto end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& entry : Languages)
        if (entry.code == code) return std::string(entry.name);
    return "";
}

std::string Platform::SystemLanguage() {
    if (Override()) return *Override();
    // POSIX order of precedence for message texts.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string name = LanguageFromLocale(value);
        return name.empty() ? "English" : name;
    }
    return "English";
}

void Platform::SetSystemLanguage(std::optional<std::string> name) { Override() = std::move(name); }

bool Platform::OpenUrl(const std::string& url, const std::string& fallback) {
    if (const auto& opener = Opener()) return opener(url) || (!fallback.empty() && opener(fallback));
    return SpawnOpener(url, fallback);
}

void Platform::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

std::string Platform::EncodeQueryValue(std::string_view value) {
    std::string out;
    for (const unsigned char c : value) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace engine
