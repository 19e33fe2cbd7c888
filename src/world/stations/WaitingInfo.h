// The three upgrades of a world's waiting area. They are bought like the bottom bar's, but never on a super offer.
#pragma once

#include "economy/upgrades/BottomDataInfo.h"

namespace lapfield {

class WaitingInfo : public BottomDataInfo {
public:
    [[nodiscard]] BigNumber GetCost() const override { return CubicCost(2); }
    void Unlock(bool isAuto) override;

    [[nodiscard]] std::string GetIconDes() const { return "Wait_" + StrDes(); }

    /// A language key.
    [[nodiscard]] const std::string& GetTitleDes() const { return StrDes(); }

protected:
    using BottomDataInfo::BottomDataInfo;

    [[nodiscard]] bool CanShowSuperUpgrade() const override { return false; }
};

/// How many passengers may wait in the station.
class Capacity : public WaitingInfo {
public:
    explicit Capacity(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;
};

/// How many passengers may walk in and queue.
class QueueData : public WaitingInfo {
public:
    explicit QueueData(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;
};

/// How many passengers come in 15 seconds.
class Customers : public WaitingInfo {
public:
    explicit Customers(int worldID);
    [[nodiscard]] std::string GetAttributeDes() const override;
};

} // namespace lapfield
