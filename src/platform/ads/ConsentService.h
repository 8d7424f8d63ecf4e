#pragma once
// The advertising consent: whether the question should be asked, the answer the player gave,
// and the question itself (the consent form), all answering through a listener on the main
// thread. The desktop's question card and the tests' scripted fake implement it.
#include <string>

namespace engine {

enum class ConsentStatus { Unknown, NonPersonalized, Personalized };

class ConsentListener {
public:
    virtual ~ConsentListener() = default;
    virtual void OnConsentInfoUpdated(ConsentStatus status) = 0;
    // code: 0 unspecified, 1 internal error, 2 networking error, 3 misuse of the interface.
    virtual void OnConsentInfoUpdateFailed(int code, const std::string& reason) = 0;
    virtual void OnConsentFormLoaded() = 0;
    virtual void OnConsentFormError(const std::string& reason) = 0;
    virtual void OnConsentFormOpened() = 0;
    virtual void OnConsentFormClosed(ConsentStatus status) = 0;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void SetListener(ConsentListener* listener) = 0;
    // Brings the consent information up to date; the listener hears how it went.
    virtual void RequestConsentInfoUpdate(const std::string& appKey) = 0;
    // True while the player has not answered.
    virtual bool ShouldShowConsentDialog() const = 0;
    virtual ConsentStatus Consent() const = 0;

    virtual void LoadForm() = 0;
    virtual bool IsFormLoaded() const = 0;
    virtual void ShowForm() = 0;
    virtual bool IsFormShown() const = 0;
    // The form's buttons: stores the answer, closes the form; false when it is not shown.
    virtual bool Answer(bool personalized) = 0;
};

}  // namespace engine
