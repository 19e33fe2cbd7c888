// One tutorial step, which is also the gate of a feature: it opens some time after the first world has enough cars.
#pragma once

#include <string>

namespace lapfield {

class BottomDataInfo;
struct RefTeach;

class TeachInfo {
public:
    /// A step that never opens.
    TeachInfo() = default;
    TeachInfo(const RefTeach& row, const BottomDataInfo* carData);

    [[nodiscard]] int Teach_Index() const { return teachIndex_; }

    /// The car upgrade's level that opens the step: one less than the number of cars. -1 for a step that a save
    /// from an earlier tutorial had opened.
    [[nodiscard]] int TeachLevel() const { return teachLevel_; }

    /// The cars that the table asks for, whatever a save keeps open.
    [[nodiscard]] int TableCars() const { return tableCars_; }

    /// Seconds of play with the cars there before the step opens.
    [[nodiscard]] float TeachTime() const { return teachTime_; }

    [[nodiscard]] bool IsEnoguhLevel() const;
    [[nodiscard]] bool IsEqualLevel() const;

    /// The level is reached and the delay has run.
    [[nodiscard]] bool CanShow() const { return IsEnoguhLevel() && teachTime_ <= curTime_; }

    /// Can show, and the tutorial's counter stands at this step.
    [[nodiscard]] bool IsShowGuide() const;

    /// The stored done flag.
    [[nodiscard]] bool HasTeach() const;
    void SetHasTeach(bool done);

    /// The player went where the step's hand pointed, so that hand never shows again.
    [[nodiscard]] bool IsHandFollowed() const;
    /// Stores it once and sends TeachHandFollowed.
    void FollowHand();

    /// Whether the step can show. The first time it can, it is marked done and NexTeach is sent.
    bool TryPass();

    /// Runs the delay, and sends CanShowTeach in the one frame in which it ends.
    void Update();

    /// The store key of a step's delay run so far.
    [[nodiscard]] static std::string DelayKey(int teachIndex);

private:
    [[nodiscard]] std::string SaveKey() const { return DelayKey(teachIndex_); }
    [[nodiscard]] std::string HandKey() const;

    /// A save from an earlier tutorial may have this step open, or done, with fewer cars than the step now asks for.
    [[nodiscard]] bool WasOpenedBefore() const;
    void KeepOpen();

    const BottomDataInfo* carData_ = nullptr;
    int teachIndex_ = 0;
    int teachLevel_ = 0;
    int tableCars_ = 0;
    float teachTime_ = 0.0f;
    float curTime_ = 0.0f;
    std::string doneKey_;
};

} // namespace lapfield
