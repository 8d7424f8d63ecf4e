/*
 * Answers from the current state whether something stands over the table; nothing is stored here.
 * The wider question includes the narrower one and stops at the first window found open.
 */
#include "app/OpenWindows.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentService.h"
#include "screens/DebugController.h"
#include "screens/StatisticsWindow.h"
#include "services/AdsManager.h"
#include "settings/GameSettings.h"
#include "ui/AddPanelController.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"

namespace klondike {
namespace {
bool AdOrConsentShown() {
    // Tested before Instance() is used; without a manager there is no advertisement or consent
    // form to ask about.
    if (!AdsManager::HasInstance()) return false;
    const auto& ads = AdsManager::Instance();
    const engine::AdsSdk* sdk = ads.Sdk();
    const engine::ConsentService* consent = ads.Consent();
    // Any one of the three is enough. A null SDK or consent service counts as not showing.
    return ads.IsShowingAd() || (sdk && sdk->Showing()) || (consent && consent->IsFormShown());
}
}  // namespace

bool QuestionOrFinishOpen(const UILayout& layout) {
    // A window the layout has no pointer to counts as closed.
    return (layout.dialog && layout.dialog->Shown()) || (layout.labeledDialog && layout.labeledDialog->IsOpen()) ||
           (layout.finishWindow && layout.finishWindow->IsOpen());
}

bool WindowOverTableOpen(const UILayout& layout) {
    return QuestionOrFinishOpen(layout) || GameSettings::Instance().IsShown() ||
           (layout.statisticsWindow && layout.statisticsWindow->IsShown()) ||
           (layout.debugPanel && layout.debugPanel->IsShown()) || (layout.addPanel && layout.addPanel->Shown()) ||
           AdOrConsentShown();
}

}  // namespace klondike
