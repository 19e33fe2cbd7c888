// A button that buys something: lit while it can be bought, grey and deaf while it cannot.
#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <string_view>

namespace lapfield {

class Button;
class Image;
class Object;
struct Sprite;

class BuyButton : public Tracked {
public:
    /// `button` has a Button and an Image.
    BuyButton(Object& button, std::string_view litSprite, std::function<void()> buy,
              std::string_view lockedSprite = "btnLock");

    /// Cheap enough for every change of gold.
    void SetCanBuy(bool canBuy);
    void SetActive(bool isActive);

private:
    Button& button_;
    Image& image_;
    const Sprite* spUnlock_;
    const Sprite* spLock_;
};

} // namespace lapfield
