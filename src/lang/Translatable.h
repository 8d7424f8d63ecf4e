#pragma once
// A screen element that shows a text from the language file. Translate() brings it up to date
// and does the work only once per language (or when its key changes), so the layout can call it
// on every element each time a language is loaded.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

namespace klondike {

enum class Case { Original = 0, Upper = 1, Lower = 2 };

class Translatable : public engine::Component {
public:
    std::string phraseId;
    std::string defaultValue;
    klondike::Case Case = klondike::Case::Original;

    void Translate();
    // True when the element has not yet shown `key` in the current language.
    bool IsMustTranslate(const std::string& key) const;
    virtual void TranslateActions(const std::string& key) = 0;

    int CurLang() const { return curLang; }
    const std::string& CurPhrase() const { return curPhrase; }

private:
    int curLang = -1;
    std::string curPhrase;
};

// Translates the Text component on the same object, then applies its Case.
class TranslatableText : public Translatable {
public:
    void TranslateActions(const std::string& key) override;
    // Upper or lower case of the whole content (UTF-8 aware); Original leaves it alone.
    void ApplyCase(engine::Text* text) const;
};

}  // namespace klondike
