/*
 * Keeps the player's consent answer as an integer in the key-value store and walks the form
 * through loaded, shown and answered. ShowForm does nothing before LoadForm or while the form is
 * already up, and Answer works only while it is up. The listener is optional and is called
 * directly from these methods.
 */
#include "platform/ads/StoredConsent.h"

#include "platform/store/KeyValueStore.h"

namespace engine {
namespace {
constexpr int NonPersonalizedValue = 0;
constexpr int PersonalizedValue = 1;
}  // namespace

ConsentStatus StoredConsent::Consent() const {
    // Anything but the two answers (no key, another type, a stray number) asks again.
    switch (KeyValueStore::Instance().GetInt(Key, -1)) {
        case PersonalizedValue: return ConsentStatus::Personalized;
        case NonPersonalizedValue: return ConsentStatus::NonPersonalized;
        default: return ConsentStatus::Unknown;
    }
}

void StoredConsent::RequestConsentInfoUpdate(const std::string&) {
    if (_listener) _listener->OnConsentInfoUpdated(Consent());
}

void StoredConsent::LoadForm() {
    _formLoaded = true;
    if (_listener) _listener->OnConsentFormLoaded();
}

void StoredConsent::ShowForm() {
    if (!_formLoaded || _formShown) return;
    _formShown = true;
    OnFormShown(true);
    if (_listener) _listener->OnConsentFormOpened();
}

bool StoredConsent::Answer(bool personalized) {
    if (!_formShown) return false;
    KeyValueStore::Instance().SetInt(Key, personalized ? PersonalizedValue : NonPersonalizedValue);
    // Cleared before the hook and the listener run, so both already see the form as closed.
    _formShown = false;
    OnFormShown(false);
    if (_listener) _listener->OnConsentFormClosed(Consent());
    return true;
}

}  // namespace engine
