// Pays for the time away from the game, hour by hour from the offline table, when the player comes back.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/numbers/BigNumber.h"

#include <cstdint>

namespace lapfield {

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    void Init();
    void StartBattle() { CheckOffMoeny(); }

    /// The reward that waits to be collected.
    [[nodiscard]] const BigNumber& TotalMoney() const { return totalMoney_; }

private:
    void CheckOffMoeny();
    void OnSaveLastTime();
    void OnCollectOffline(int multiplier);
    void SetLastSaveTime(std::int64_t seconds);

    std::int64_t lastSaveTime_ = 0; ///< Unix seconds at which the game was last left or a reward collected.
    BigNumber totalMoney_;
};

} // namespace lapfield
