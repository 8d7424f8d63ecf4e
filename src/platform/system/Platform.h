#pragma once
// What the game asks of the device itself. On the desktop the system language comes from the
// locale environment variables; tests pin it with SetSystemLanguage.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Platform {
public:
    // The device language as its English name ("English", "German", ...); "English" when the
    // locale is unset, "C"/"POSIX" or a language the table does not know.
    static std::string SystemLanguage();
    // Pins the answer of SystemLanguage; std::nullopt goes back to the environment.
    static void SetSystemLanguage(std::optional<std::string> name);

    // "de_DE.UTF-8", "pt-BR", "uk" → the English name; "" when the code is unknown.
    static std::string LanguageFromLocale(std::string_view locale);

    // The app's package identifier, the name the stores know it by.
    static constexpr const char* PackageId = "org.klondike.solitaire";

    // Hands a web address to the desktop's opener (xdg-open, started without a shell, so the
    // address is one argument whatever it holds); false when it could not be started. A
    // fallback, when given, is opened instead where the first address finds no handler.
    static bool OpenUrl(const std::string& url, const std::string& fallback = "");
    // Replaces the opener (tests; runs without a display log the address instead); an empty one
    // goes back to the desktop's.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);
    // An address's query value: everything but letters, digits and "-._~" percent-encoded.
    static std::string EncodeQueryValue(std::string_view value);
};

}  // namespace engine
