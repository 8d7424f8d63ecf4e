/*
 * Loads the language file, turns each language element into a table of texts and answers lookups
 * from the current table. ReadLangXml starts Read on the manager, which takes a table it already
 * knows or fetches and parses the file over several frames. ReadLanguage checks and builds each
 * table, and ApplyHashtable makes a matching one current and tells the listeners. The static
 * lookups go through _instance and fall back to the default or the key, so they work before a
 * language is loaded.
 */
#include "lang/LocalizationManager.h"

#include <charconv>

#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Platform.h"
#include "platform/files/WebRequest.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"

namespace klondike {
namespace {

constexpr const char* Fallback = "English";
constexpr const char* AttributeKeys[] = {"name", "caption", "flag", "id"};

// The file writes a line break as a backslash followed by n.
std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length check lets a lone backslash at the end through as it is. There is no way to
        // escape the pair: two backslashes and an n give one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A whole, non-negative decimal number; anything else is no id.
bool ParseId(std::string_view text, int& id) {
    if (text.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12a" fails, as do "-1", " 5" and a number too large for int.
    // "007" gives 7. On failure `id` keeps its value.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return false;
    id = value;
    return true;
}

void Warn(const std::string& message) { engine::Log::Warning("languages: " + message); }

// ReadLangXml is no coroutine itself, so without a manager it needs a finished task to return.
engine::Task NothingToRead() { co_return; }

}  // namespace

void LocalizationManager::Awake() {
    if (!_instance) _instance = this;
}

void LocalizationManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
    // This expires the weak pointer held by a read in progress. Read checks it right after every
    // frame it waits, before it touches a member again.
    _alive.reset();
}

std::string LocalizationManager::FullXmlPath(const std::string& fileName) {
    return engine::Files::Join(engine::Files::StreamingAssetsPath(), fileName + ".xml");
}

engine::Task LocalizationManager::ReadLangXml(std::string language) {
    if (!_instance) return NothingToRead();
    return _instance->Read(std::move(language), _instance->_alive);
}

const std::string* LocalizationManager::Find(const std::string& key) const {
    if (!_currentHashTable) return nullptr;
    const auto it = _currentHashTable->find(key);
    return it == _currentHashTable->end() ? nullptr : &it->second;
}

std::string LocalizationManager::GetText(const std::string& key, const std::string& def) {
    if (key.empty()) return "";
    // A phrase with an empty text counts as found and gives "", not the default.
    if (_instance)
        if (const std::string* text = _instance->Find(key)) return *text;
    return def.empty() ? key : def;
}

void LocalizationManager::Translate(engine::Text* text, const std::string& key, const std::string& def) {
    if (!text || key.empty()) return;
    text->text = GetText(key, def);
}

int LocalizationManager::CurrentLangId() { return _instance ? _instance->_langId : -1; }

const std::vector<LocalizationManager::LanguageName>& LocalizationManager::AvailableLanguages() {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<LanguageName> none;
    return _instance ? _instance->_languageNames : none;
}

void LocalizationManager::ApplyHashtable(std::shared_ptr<const LangTable> table) {
    if (!table) return;
    _currentHashTable = std::move(table);
    const auto name = _currentHashTable->find("name");
    // Tables from ReadLanguage have a name; this method is public and also accepts one without.
    _currentLanguage = name == _currentHashTable->end() ? "" : name->second;

    // A first start has no language in its settings yet: it keeps the one found here.
    if (GameSettings::HasInstance()) {
        auto& settings = GameSettings::Instance();
        if (settings.Data.Language.empty()) {
            settings.Data.Language = _currentLanguage;
            settings.Save();
        }
    }

    const auto id = _currentHashTable->find("id");
    int langId = -1;
    _langId = id != _currentHashTable->end() && ParseId(id->second, langId) ? langId : -1;

    // Raised last, so that listeners calling GetText or CurrentLangId already get the new
    // language.
    LanguageLoaded.Raise();
}

auto LocalizationManager::ReadLanguage(const pugi::xml_node& element, int position)
    -> std::shared_ptr<const LangTable> {
    const std::string where = "language element " + std::to_string(position);
    // The attributes only have to be present: an empty caption or flag passes, while name and id
    // are checked further below.
    for (const char* key : AttributeKeys)
        if (!element.attribute(key)) {
            Warn(where + " has no \"" + key + "\" attribute; skipped");
            return nullptr;
        }
    const std::string name = element.attribute("name").value();
    if (name.empty()) {
        Warn(where + " has an empty name; skipped");
        return nullptr;
    }
    int id = 0;
    if (!ParseId(element.attribute("id").value(), id)) {
        Warn(where + " (" + name + ") has the id \"" + element.attribute("id").value() +
             "\", not a decimal number; skipped");
        return nullptr;
    }

    auto table = std::make_shared<LangTable>();
    // These entries go in before the phrases because emplace keeps what is already there: a phrase
    // named "id" is refused with a warning and the language's id survives.
    for (const char* key : AttributeKeys) (*table)[key] = element.attribute(key).value();

    for (const pugi::xml_node phrase : element.children("phrase")) {
        const pugi::xml_attribute key = phrase.attribute("name");
        const pugi::xml_attribute text = phrase.attribute("text");
        if (!key || !*key.value() || !text) {
            Warn(name + ": a phrase without name or text; ignored");
            continue;
        }
        // The first text of a key wins, and the attribute entries are never overwritten.
        if (!table->emplace(key.value(), WithLineBreaks(text.value())).second)
            Warn(name + ": phrase \"" + key.value() + "\" repeated or reserved; the first one kept");
    }
    return table;
}

engine::Task LocalizationManager::Read(std::string language, std::weak_ptr<bool> alive) {
    // An empty string is the beginning of every name and would match each language in the file, so
    // the device's language takes its place first.
    if (language.empty()) language = engine::Platform::SystemLanguage();

    // Each pass makes `language` current; a pass that found nothing tries English next.
    for (;;) {
        // Only a full name is found here. A beginning such as "Eng" goes on to read the file, even
        // when "English" is already registered.
        if (const auto known = _langHashes.find(language); known != _langHashes.end()) {
            ApplyHashtable(known->second);
            co_return;
        }

        auto doc = std::make_shared<pugi::xml_document>();
        {
            // The request, with its copy of the file, is gone before the languages are read.
            engine::WebRequest request(FullXmlPath(FILE_NAME), Time());
            request.Send();
            while (!request.IsDone()) {
                co_await engine::NextFrame{};
                if (alive.expired()) co_return;
            }
            if (!request.Error().empty()) {
                Warn(request.Error() + "; no language applied");
                co_return;
            }
            const std::string& bytes = request.Bytes();
            const pugi::xml_parse_result parsed = doc->load_buffer(bytes.data(), bytes.size());
            if (!parsed) {
                Warn(std::string("not well formed (") + parsed.description() + " at byte " +
                     std::to_string(parsed.offset) + "); no language applied");
                co_return;
            }
        }
        const pugi::xml_node texts = doc->child("texts");
        if (!texts) {
            Warn("the document element is not \"texts\"; no language applied");
            co_return;
        }
        _doc = doc;

        bool found = false;
        int position = 0;
        for (const pugi::xml_node element : texts.children("language")) {
            if (auto table = ReadLanguage(element, position)) {
                const std::string& name = table->at("name");
                _languageNames.emplace_back(name, table->at("caption"));
                // A name that is already registered, from this read or an earlier one, keeps its
                // first table for later lookups.
                if (!_langHashes.contains(name)) _langHashes.emplace(name, table);
                // The loop goes on after a match, so that the languages further down are
                // registered too and can later be applied without reading the file.
                if (name.starts_with(language)) {
                    found = true;
                    ApplyHashtable(table);
                }
            }
            ++position;
            // Spreads the work of a long file over frames.
            co_await engine::NextFrame{};
            if (alive.expired()) co_return;
        }

        // Without the second test a file lacking English would be read over and over. Otherwise
        // the next pass usually needs no second fetch: if "Xyz" matched nothing but the file has a
        // valid English element, this pass has registered it and the lookup at the top of the loop
        // finds it.
        if (found || language == Fallback) co_return;
        engine::Log::Info("languages: no language \"" + language + "\"; using " + Fallback);
        language = Fallback;
    }
}

}  // namespace klondike
