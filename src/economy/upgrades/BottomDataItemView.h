// One button of the bottom bar: it shows an upgrade, buys a level on a tap, and carries the tutorial's first hand.
#pragma once

#include "engine/core/Handle.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

class BottomDataInfo;
class Button;
class Object;
class TeachInfo;

class BottomDataItemView : public Tracked {
public:
    explicit BottomDataItemView(Object& item);

    [[nodiscard]] Object& Item() const { return item_; }
    [[nodiscard]] const BottomDataInfo* DataInfo() const { return dataInfo_; }

    /// Only the car upgrade's item shows itself; the bar reveals the others.
    void SetData(BottomDataInfo* dataInfo);
    void ShowActive();

    /// After a change of level or price.
    void Refresh();

    /// After a change of gold alone. Costs one comparison unless the button locks or unlocks.
    void RefreshState();

private:
    [[nodiscard]] bool IsAffordable() const;
    void ShowState(bool canUpgrade);
    void OnBtnDataClick();

    Object& item_;
    Button& btnData_;
    TeachInfo* teachUpgrade_;
    const TeachInfo* teachBottom_; ///< Brings in the speed and the price.
    BottomDataInfo* dataInfo_ = nullptr;
    BigNumber cost_;
};

} // namespace lapfield
