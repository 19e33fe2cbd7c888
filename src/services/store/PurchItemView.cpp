#include "services/store/PurchItemView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "services/store/PurchInfo.h"

namespace lapfield {

PurchItemView::PurchItemView(Object& item) : txtDisplay_(item.Need<Text>("txtDes")) {
    item.Need("btnBuySuccess").SetActive(false);
}

void PurchItemView::SetData(const PurchInfo& purchInfo) {
    txtDisplay_.SetText(purchInfo.GetDisPlay());
}

} // namespace lapfield
