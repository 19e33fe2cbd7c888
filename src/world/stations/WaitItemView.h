// One row of the waiting area's list: an upgrade and the button that buys its next level.
#pragma once

#include "framework/ui/BuyButton.h"

namespace lapfield {

class WaitingInfo;

class WaitItemView {
public:
    explicit WaitItemView(Object& item);

    void SetData(WaitingInfo* upgrade);

    /// Passengers cause a refresh at every coming and going, so the texts are written only for a new level.
    void Refresh();

    /// After a change of gold alone.
    void RefreshState();

private:
    void SetTexts();

    Object& item_;
    BuyButton btnUpgrade_;
    WaitingInfo* waitingInfo_ = nullptr;
    int shownLevel_ = 0;
};

} // namespace lapfield
