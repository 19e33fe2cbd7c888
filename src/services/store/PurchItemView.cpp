/*
 * Finds a row's text and picture once, then refills them for whichever product SetData is given.
 */
#include "services/store/PurchItemView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"
#include "services/store/PurchInfo.h"

namespace lapfield {

// Holds references to the row's components, so the row must outlive this view.
PurchItemView::PurchItemView(Object& item)
    : txtDisplay_(item.Need<Text>("txtDes")), imgIcon_(item.Need<Image>("imgIcon")) {
    item.Need("btnBuySuccess").SetActive(false);
}

void PurchItemView::SetData(const PurchInfo& purchInfo) {
    txtDisplay_.SetText(purchInfo.GetDisPlay());
    ToolMgr::SetSprite(imgIcon_, purchInfo.GetIconName());
}

} // namespace lapfield
