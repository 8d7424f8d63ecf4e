/*
 * Refreshes a text element only when it is out of date: Translate records the key and language id
 * it has handled, and IsMustTranslate compares them on the next call.
 */
#include "lang/Translatable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "lang/LocalizationManager.h"
#include "lang/TextCase.h"

namespace klondike {

void Translatable::Translate() {
    if (IsMustTranslate(phraseId)) TranslateActions(phraseId);
    curPhrase = phraseId;
    curLang = LocalizationManager::CurrentLangId();
}

bool Translatable::IsMustTranslate(const std::string& key) const {
    const int current = LocalizationManager::CurrentLangId();
    // While no language is applied the id is -1 and each call translates again, so a default shown
    // early never counts as final.
    if (curLang != current || curLang < 0) return true;
    return curPhrase != key;
}

void TranslatableText::TranslateActions(const std::string& key) {
    auto* text = Object().GetComponent<engine::Text>();
    // With a null text or an empty key this changes nothing.
    LocalizationManager::Translate(text, key, defaultValue);
    // Also when the key was empty and the text kept what the editor gave it.
    ApplyCase(text);
}

void TranslatableText::ApplyCase(engine::Text* text) const {
    if (!text) return;
    switch (Case) {
        case klondike::Case::Upper:
            text->text = ToUpperUtf8(text->text.Get());
            break;
        case klondike::Case::Lower:
            text->text = ToLowerUtf8(text->text.Get());
            break;
        case klondike::Case::Original: break;
    }
}

}  // namespace klondike
