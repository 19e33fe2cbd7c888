// One tab of the facilities window: whether the player has reached it, and whether it has been revealed.
#pragma once

namespace lapfield {

class TeachInfo;
struct RefFacility;

class FacilityInfo {
public:
    explicit FacilityInfo(const RefFacility& row);

    /// Reads the stored flag again.
    void Refreh();

    [[nodiscard]] const RefFacility& Row() const { return refFacility_; }

    /// Its tutorial step is reached, or the tab was reached before (shown, or opened under an earlier tutorial), and
    /// its remote switch, if it has one, is on.
    [[nodiscard]] bool IsEnoughLevel() const;

    /// The tab has yet to be revealed. Never true of the station's.
    [[nodiscard]] bool IsShow() const { return isShow_; }
    void SetIsShow(bool isShow);

private:
    const RefFacility& refFacility_;
    const TeachInfo* teachInfo_;
    bool isShow_ = false;
    bool wasReached_ = false; ///< Kept open for a save whose tutorial reached the tab with fewer cars than now.
};

} // namespace lapfield
