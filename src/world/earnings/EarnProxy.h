// An amount with a plus sign that rises in the scene, fades, and goes back to the pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigNumber.h"

#include <functional>

namespace lapfield {

class Text;

class EarnProxy : public Component {
public:
    /// One from the pool; null without its template.
    [[nodiscard]] static EarnProxy* Take();

    void SetData(const BigNumber& num, Vec3 pos);

    /// At the place where the laps' earnings rise.
    void SetData(const BigNumber& num) { SetData(num, spawnPos_); }

    /// Shows another amount without setting out again.
    void SetAmount(const BigNumber& num);
    [[nodiscard]] const BigNumber& Amount() const { return amount_; }

    /// Seconds since the text set out; it goes back to the pool at `MOVE_TIME`.
    [[nodiscard]] float Age() const { return age_; }
    [[nodiscard]] bool IsRising() const;

    /// Called once, when the text has gone back to the pool. Replaces the one set before.
    void OnGone(std::function<void()> action) { onGone_ = std::move(action); }

protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    void MoveAndFade();

    Text* txtEarn_ = nullptr;
    Vec3 spawnPos_{81.5f, 12.3f, -9.7f};
    BigNumber amount_;
    float age_ = 0.0f;
    std::function<void()> onGone_;
};

} // namespace lapfield
