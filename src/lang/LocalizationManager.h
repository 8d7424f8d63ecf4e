#pragma once
// Every text the player reads comes from the packaged language file "languages.xml": one table of
// texts per language, one of them current. The manager is a scene component; the first one
// created is Instance. Lookups are static so that code without a manager in its scene (old
// tests, tools) still gets its default text, or the key itself.
//
// A language file:
//   <texts>
//     <language name="English" caption="English" flag="gb" id="0">
//       <phrase name="ok" text="OK"/>
//       ...
// A language element that lacks name, caption, flag or a decimal id is skipped with a warning;
// a file that cannot be fetched or parsed leaves every lookup on its default.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Task.h"

namespace engine {
class Text;
}

namespace klondike {

using LocalizationEventHandler = engine::Event<>;

class LocalizationManager : public engine::Component {
public:
    // Key → text; also holds the language element's "name", "caption", "flag" and "id".
    using LangTable = std::unordered_map<std::string, std::string>;
    using LanguageName = std::pair<std::string, std::string>;  // [name, caption]

    static constexpr const char* FILE_NAME = "languages";

    // Raised every time a language is made current.
    static inline LocalizationEventHandler LanguageLoaded;

    // The manager, or nullptr when the scene has none.
    static LocalizationManager* Instance() { return _instance; }

    // Makes `language` current (a frame task). "" asks for the device's language. A language
    // read before is applied at once; otherwise the file is read, one language element per
    // frame, and every language whose name begins with `language` is applied in file order,
    // so the last one stays current. With no match English is read instead.
    static engine::Task ReadLangXml(std::string language);

    // "" for an empty key; the current language's text; otherwise def, or the key when def is "".
    static std::string GetText(const std::string& key, const std::string& def = "");
    // The "on" or "off" of a switch in the current language.
    static std::string BoolToOnOffStr(bool arg) { return GetText(arg ? "on" : "off"); }
    // Sets the text's content to GetText(key, def); nothing without a text or with an empty key.
    static void Translate(engine::Text* text, const std::string& key, const std::string& def = "");
    // Id of the current language, -1 while none is applied.
    static int CurrentLangId();
    // [name, caption] of every language element read, in file order, once per read of the file.
    static const std::vector<LanguageName>& AvailableLanguages();
    // The packaged streaming assets folder joined with fileName + ".xml".
    static std::string FullXmlPath(const std::string& fileName);

    // Makes the table current: fills an empty settings Language with its name (and asks the
    // settings to save), takes its "id" and raises LanguageLoaded.
    void ApplyHashtable(std::shared_ptr<const LangTable> table);

    // The table of one language element, or nullptr (with a warning) when it is malformed.
    static std::shared_ptr<const LangTable> ReadLanguage(const pugi::xml_node& element, int position);

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // Every language registered so far, by name.
    bool HasLanguage(const std::string& name) const { return _langHashes.contains(name); }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task Read(std::string language, std::weak_ptr<bool> alive);
    const std::string* Find(const std::string& key) const;

    std::shared_ptr<const LangTable> _currentHashTable;
    std::string _currentLanguage;
    int _langId = -1;
    std::vector<LanguageName> _languageNames;
    std::unordered_map<std::string, std::shared_ptr<const LangTable>> _langHashes;
    // Shared with a read in progress, so that a second read cannot pull the nodes from under it.
    std::shared_ptr<pugi::xml_document> _doc;
    // Expires with the manager: a read started on another component's task stops touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    static inline LocalizationManager* _instance = nullptr;
};

}  // namespace klondike
