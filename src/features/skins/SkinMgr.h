// Owns the collection cars, the wait for the next free one, and the switch between play and the showroom.
#pragma once

#include "features/skins/SkinInfo.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace lapfield {

class Object;

/// How a new car is asked for.
enum class CatchType { Free, Diamond };

class SkinMgr : public Singleton<SkinMgr> {
public:
    static constexpr int SKIN_COUNT = 24;

    void Init();
    void Update();

    /// In index order.
    [[nodiscard]] const std::vector<std::unique_ptr<SkinInfo>>& SkinInfoList() const { return skinInfoList_; }
    [[nodiscard]] std::vector<const SkinInfo*> GetUnlockNewSkinList() const;

    /// Seconds until the next free car.
    [[nodiscard]] float GetNewTime() const { return getNewTime_; }
    [[nodiscard]] bool IsNewSkinReady() const { return getNewTime_ <= 0.0f; }
    [[nodiscard]] bool IsEnoughDiamond() const;

    /// The player has asked for a new car before.
    [[nodiscard]] bool HasClickSkin() const { return hasClickSkin_; }

    /// The showroom stands in the world's place.
    [[nodiscard]] bool IsShowroomShown() const;

    /// The world on screen has too few cars to wear every skin that is won.
    [[nodiscard]] bool IsShowSkinTip() const;

    /// Raises a skin by `count` levels, one at a time. An index that is no skin's is logged.
    void AddNewSkin(int index, int count);

private:
    void InitMsg();
    void SetGetNewTime(float seconds);
    void ShowShowroom(bool isShown);
    [[nodiscard]] int ChooseSkin();

    void OnAddNewSkin(CatchType catchType);
    void OnOpenNewSkin() { ShowShowroom(true); }
    void OnCloseNewSkin();
    void OnNewSkinChange(SkinInfo* skin) { tempSkinInfo_ = skin; }
    void OnWatchNewSkinAD();
    void OnResetSkinCamera();
    void OnRefreshOfflineTime(std::int64_t secondsAway);
    void Reward();

    std::vector<std::unique_ptr<SkinInfo>> skinInfoList_;
    const SkinInfo* tempSkinInfo_ = nullptr; ///< The skin whose level changed last.
    Object* skinRootGO_ = nullptr;
    Object* mainRootGO_ = nullptr;
    float getNewTime_ = 0.0f;
    float curTime_ = 0.0f; ///< Gathered towards the wait's next step.
    int rewardCount_ = 0;
    bool firstGetSkin_ = true; ///< The notice about the first new car is still to come.
    bool hasClickSkin_ = false;
};

} // namespace lapfield
