/*
 * Wires one tab to its page. A click only sends the tab's type as a message; the window that
 * listens then calls Refresh on every tab.
 */
#include "economy/facilities/FacilitiesItemView.h"

#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityProxy.h"
#include "economy/facilities/RefFacility.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/ui/Tab.h"

namespace lapfield {

FacilitiesItemView::FacilitiesItemView(Object& tab, FacilityInfo& info, FacilityProxy& page)
    : itemGO_(tab), facilityInfo_(info), itemProxy_(page) {
    tab.Need<Text>("txtTitle").SetText(RefLanguage::GetValue(info.Row().Des));
    tab.Need<Button>().onClick.Connect(
        *this, [type = info.Row().FacilitiesType] { Send::SendMsg<SendType::FacilitiesChoosePage>(type); });
    // Starts unchosen, which hides the page until the window chooses a tab.
    Refresh(false);
}

void FacilitiesItemView::Refresh(bool isChosen) {
    ColorTab(itemGO_, isChosen);
    itemProxy_.Owner().SetActive(isChosen);
    // Runs after the page is active, and again when the chosen tab is clicked once more.
    if (isChosen)
        itemProxy_.OnEndOpen();
}

} // namespace lapfield
