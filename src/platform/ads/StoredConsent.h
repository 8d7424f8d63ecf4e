#pragma once
// The consent service whose answer is kept in the key-value store: the question is due while no
// answer is stored. The form has no picture of its own here; the desktop's question card builds
// on it, and tests use it as it is.
#include "platform/ads/ConsentService.h"

namespace engine {

class StoredConsent : public ConsentService {
public:
    static constexpr const char* Key = "AdsConsent";

    void SetListener(ConsentListener* listener) override { _listener = listener; }
    void RequestConsentInfoUpdate(const std::string& appKey) override;
    bool ShouldShowConsentDialog() const override { return Consent() == ConsentStatus::Unknown; }
    ConsentStatus Consent() const override;

    void LoadForm() override;
    bool IsFormLoaded() const override { return _formLoaded; }
    void ShowForm() override;
    bool IsFormShown() const override { return _formShown; }
    bool Answer(bool personalized) override;

protected:
    virtual void OnFormShown(bool /*shown*/) {}

private:
    ConsentListener* _listener = nullptr;
    bool _formLoaded = false;
    bool _formShown = false;
};

}  // namespace engine
