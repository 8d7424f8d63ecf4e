#pragma once
// What the game asks of the device itself. On the desktop the system language comes from the
// locale environment variables; tests pin it with SetSystemLanguage.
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
};

}  // namespace engine
