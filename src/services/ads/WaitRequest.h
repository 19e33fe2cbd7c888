// Paces the load requests of one kind of ad.
#pragma once

namespace lapfield {

class WaitRequest {
public:
    static constexpr float DELAY_TIME = 0.2f; ///< Seconds.

    [[nodiscard]] bool IsReadyRequest() const { return waitTime_ <= 0.0f; }

    void Update();
    void AddDelayTime() { waitTime_ += DELAY_TIME; }

    /// Adds 0, 1, 2, 4, 8 ... seconds. The count lasts for the run: a successful load does not reset it.
    void AddFailTime();

private:
    float waitTime_ = 0.0f;
    int requestCount_ = 0;
};

} // namespace lapfield
