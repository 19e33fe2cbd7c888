/*
 * Loads both sprites once, on construction, so that a change of state only switches the button and
 * picks one of two pointers.
 */
#include "framework/ui/BuyButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/storage/LocalAssetMgr.h"

namespace lapfield {

// Keeps references to the components of `button`, so it must not be used after that object is
// gone.
BuyButton::BuyButton(Object& button, std::string_view litSprite, std::function<void()> buy,
                     std::string_view lockedSprite)
    : button_(button.Need<Button>()), image_(button.Need<Image>()),
      spUnlock_(LocalAssetMgr::Instance().Load_UISprite("UI", litSprite)),
      spLock_(LocalAssetMgr::Instance().Load_UISprite("UI", lockedSprite)) {
    button_.onClick.Connect(*this, std::move(buy));
}

void BuyButton::SetCanBuy(bool canBuy) {
    button_.SetEnabled(canBuy);
    image_.SetSprite(canBuy ? spUnlock_ : spLock_);
}

void BuyButton::SetActive(bool isActive) {
    button_.Owner().SetActive(isActive);
}

} // namespace lapfield
