// The game's wall clock: time stamps, the time away, the days since the first start and the daily reset.
#pragma once

#include "engine/device/Clock.h"
#include "framework/core/Singleton.h"
#include "framework/time/LocalDate.h"

namespace lapfield {

class TimeMgr : public Singleton<TimeMgr> {
public:
    void Init();

    /// Runs the first daily check, then sends CheckOffline with the seconds away.
    void StartBattle();
    void Update();

    /// Unix time, rounded to whole seconds or else to milliseconds.
    [[nodiscard]] std::int64_t GetTimeStamp(bool inSeconds = true) const;

    /// Seconds away before this start or the last return; negative when the clock was set back meanwhile.
    [[nodiscard]] std::int64_t GetOffTime() const { return quitTime_; }

    /// Calendar days since the first start.
    [[nodiscard]] int LogInDay() const { return logInDay_; }

    /// Unix seconds of this start.
    [[nodiscard]] std::int64_t OpenTime() const { return openTime_; }

    [[nodiscard]] static LocalDate Today();

    /// When something that is done once a day was last done. Yesterday makes it due at the very first start.
    [[nodiscard]] static LocalDate StoredDateOrYesterday(std::string_view key);

    /// The time until local midnight as "HH:mm:ss".
    [[nodiscard]] std::string GetNexDayInterval() const;

private:
    void StartCheckTimer();
    void StorePlayedTime() const;
    void InitDay();
    void CheckDayInterval();
    void OnFocusOut();
    void OnFocusOn();

    std::int64_t openTime_ = 0;
    std::int64_t quitRecord_ = 0; ///< Unix seconds at which the app was last left.
    std::int64_t quitTime_ = 0;
    LocalDate lastDateTime_; ///< Of the last daily reset.
    LocalDate firstLoginTime_;
    int logInDay_ = 0;
    int lastLoginDay_ = -1; ///< The highest day whose start was reported.
    bool isFocusOut_ = false;
    std::unique_ptr<Timer> checkTimer_;
};

} // namespace lapfield
