/*
 * Keeps one skin's level, read from storage at construction and written back at each raise. The
 * factor and the texts are worked out from the level on demand, so they cannot go stale.
 */
#include "features/skins/SkinInfo.h"

#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"
#include "framework/storage/LocalSave.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace lapfield {
namespace {

constexpr float GOLD_FACTOR = 0.1f;
constexpr std::string_view NEW_SKIN_LEVEL = "New_Skin_Level";

} // namespace

// GetSaveKey reads skinIndex_, so that field must stay declared before level_. A negative stored
// level counts as 0.
SkinInfo::SkinInfo(int skinIndex) : skinIndex_(skinIndex), level_(std::max(LocalSave::GetInt(GetSaveKey()), 0)) {}

void SkinInfo::AddLevel() {
    if (level_ < std::numeric_limits<int>::max())
        ++level_;
    LocalSave::SetInt(GetSaveKey(), level_);
    Send::SendMsg<SendType::NewSkinChange>(this);
    // Only the raise from 0 lands on 1, so later raises announce no unlock.
    if (level_ == 1)
        Send::SendMsg<SendType::UnlockNewSkin>(this);
}

float SkinInfo::GetFactor() const {
    return static_cast<float>(level_) * GOLD_FACTOR;
}

std::string SkinInfo::GetFactorToString() const {
    return fmt::format("{:.0f}", GetFactor() * 100.0f);
}

std::string SkinInfo::GetFactorDes() const {
    return fmt::format("<sprite=1>x{}%", GetFactorToString());
}

std::string SkinInfo::GetLevelDes() const {
    return RefLanguage::Format("Lv {0}", fmt::format("{:02}", level_));
}

std::string SkinInfo::GetSaveKey() const {
    return fmt::format("{}_{}", NEW_SKIN_LEVEL, skinIndex_);
}

} // namespace lapfield
