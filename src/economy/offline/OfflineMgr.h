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
    void Update();

    /// The reward that waits to be collected.
    [[nodiscard]] const BigNumber& TotalMoney() const { return totalMoney_; }

private:
    void CheckOffMoeny();
    void OnSaveLastTime();
    void OnCollectOffline(int multiplier);
    void SetLastSaveTime(std::int64_t seconds);
    void SetPlayedSinceSave(float seconds);

    std::int64_t lastSaveTime_ = 0; ///< Unix seconds at which the game was last left or a reward collected.

    /// Seconds since then that were paid live. A killed game finds them stored, and does not pay them as time away.
    float playedSinceSave_ = 0.0f;
    BigNumber totalMoney_;
    BigNumber owedMoney_; ///< Stored: what was still to be collected at that time.
};

} // namespace lapfield
