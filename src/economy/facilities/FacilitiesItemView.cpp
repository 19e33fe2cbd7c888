#include "economy/facilities/FacilitiesItemView.h"

#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityProxy.h"
#include "economy/facilities/RefFacility.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr const char* WHITE = "FFFFFFFF";
constexpr const char* CORAL = "EF636AFF";

} // namespace

FacilitiesItemView::FacilitiesItemView(Object& tab, FacilityInfo& info, FacilityProxy& page)
    : itemGO_(tab), facilityInfo_(info), itemProxy_(page) {
    tab.Need<Text>("txtTitle").SetText(RefLanguage::GetValue(info.Row().Des));
    tab.Need<Button>().onClick.Connect(
        *this, [type = info.Row().FacilitiesType] { Send::SendMsg(SendType::FacilitiesChoosePage, type); });
    Refresh(false);
}

void FacilitiesItemView::Refresh(bool isChosen) {
    itemGO_.Need<Image>().color = ToolMgr::HexToColor(isChosen ? WHITE : CORAL);
    itemGO_.Need<Text>("txtTitle").color = ToolMgr::HexToColor(isChosen ? CORAL : WHITE);
    itemProxy_.Owner().SetActive(isChosen);
    if (isChosen)
        itemProxy_.OnEndOpen();
}

} // namespace lapfield
