/*
 * Turns on the mask of the half that ShowClickHand names and turns off the other; None, which Hide
 * passes, clears both.
 */
#include "features/tutorial/MaskProxy.h"

#include "engine/scene/Object.h"

namespace lapfield {

void MaskProxy::OnOpen() {
    Listen<SendType::ShowClickHand>({this, &MaskProxy::Show});
    Listen<SendType::HideClickHand>({this, &MaskProxy::Hide});
}

void MaskProxy::Show(ClickType half) {
    Owner().Need("maskLeft").SetActive(half == ClickType::Left);
    Owner().Need("maskRight").SetActive(half == ClickType::Right);
}

} // namespace lapfield
