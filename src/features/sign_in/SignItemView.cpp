/*
 * Dresses the tile of one sign-in day. SetData first has LayOut set sizes and positions from the
 * row's level and reward type, then fills in icon and texts and switches the marks by state. Each
 * switch is set for both outcomes, so the same tile can be shown again after its day changes.
 */
#include "features/sign_in/SignItemView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/sign_in/SignInfo.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr int HIGHER_LEVEL = 2;
// The shift is about half of the extra width, 236.6 - 110 = 126.6. With a centred pivot the left
// edge therefore stays almost in place.
constexpr float HIGHER_POS_X = 62.5f;
constexpr float SIZE_NORAML_X = 110.0f;
constexpr float SIZE_HIGHER_X = 236.6f;

constexpr Vec2 DIAMOND_SIZE{63.05f, 53.078f};
constexpr float DIAMOND_Y = -4.0f;
constexpr float HIGHER_DIAMOND_Y = -15.0f;
constexpr Vec2 SKIN_SIZE{108.18f, 91.07f};
constexpr float SKIN_Y = -15.5f;

constexpr const char* TITLE_COLOR_NORMAL = "FBB104FF";
constexpr const char* TITLE_COLOR_CURRENT = "FB7604FF";

} // namespace

SignItemView::SignItemView(Object& itemGO) : imgTitle_(itemGO.Need("imgTitle")) {}

void SignItemView::SetData(const SignInfo& signInfo) {
    LayOut(signInfo);
    const RefSign& row = signInfo.Row();
    ToolMgr::SetSprite(imgTitle_.Need<Image>("imgIcon"), row.IconName);
    imgTitle_.Need<Text>("txtCount").SetText(std::to_string(row.RewardNum));
    imgTitle_.Need<Text>("txtDay").SetText(RefLanguage::Format("Day {0}", row.DayID));

    const bool isSigned = signInfo.State() == SignState::Signed;
    // Signed and locked days share the normal colour; the day that can be collected now stands
    // out.
    imgTitle_.Need<Image>().color = ToolMgr::HexToColor(signInfo.CanSign() ? TITLE_COLOR_CURRENT : TITLE_COLOR_NORMAL);
    // A skin day has its number written above but kept hidden.
    imgTitle_.Need("txtCount").SetActive(signInfo.IsDiamond() && !isSigned);
    imgTitle_.Need("imgSigned").SetActive(isSigned);
    imgTitle_.Need("imgNew").SetActive(signInfo.CanSign());
}

void SignItemView::LayOut(const SignInfo& signInfo) {
    const bool isHigher = signInfo.Row().Level == HIGHER_LEVEL;
    imgTitle_.SetAnchoredPosition({isHigher ? HIGHER_POS_X : 0.0f, imgTitle_.AnchoredPosition().y});
    imgTitle_.Layout().sizeDelta.x = isHigher ? SIZE_HIGHER_X : SIZE_NORAML_X;
    imgTitle_.Need("imgBG/imgLight").SetActive(isHigher);

    Object& icon = imgTitle_.Need("imgIcon");
    const float diamondY = isHigher ? HIGHER_DIAMOND_Y : DIAMOND_Y;
    // Only diamonds depend on the width: -15 on a wide tile, -4 on a normal one. Skins sit at
    // -15.5 on both.
    icon.SetAnchoredPosition({icon.AnchoredPosition().x, signInfo.IsDiamond() ? diamondY : SKIN_Y});
    icon.Layout().sizeDelta = signInfo.IsDiamond() ? DIAMOND_SIZE : SKIN_SIZE;
}

} // namespace lapfield
