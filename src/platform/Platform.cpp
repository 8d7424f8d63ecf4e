/*
 * Works out the language of the device as an English name. SystemLanguage gives a pinned name
 * first, then the first locale variable that is set and not empty, passed through
 * LanguageFromLocale and its table, and falls back to English. The pinned name is shared by the
 * whole process and stays until SetSystemLanguage changes it.
 */
#include "platform/Platform.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> name;
    return name;
}

struct LanguageCode {
    std::string_view code;  // ISO 639-1, lower case
    std::string_view name;
};

constexpr LanguageCode Languages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string Platform::LanguageFromLocale(std::string_view locale) {
    // The language code ends at the territory, the codeset or the modifier.
    const auto end = locale.find_first_of("_-.@");
    // Without a separator end is npos and the whole text is kept; "pt-BR" is cut at 2 and gives
    // "pt".
    std::string code(locale.substr(0, end));
    // tolower accepts only unsigned char values or EOF, so a negative char has to be cast first.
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
        // The first variable with a value decides even when its language is unknown: LC_ALL=C with
        // LANG=de_DE gives English, not German.
        const std::string name = LanguageFromLocale(value);
        return name.empty() ? "English" : name;
    }
    return "English";
}

void Platform::SetSystemLanguage(std::optional<std::string> name) { Override() = std::move(name); }

}  // namespace engine
