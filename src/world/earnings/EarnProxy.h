// An amount with a plus sign that rises in the scene, fades, and goes back to the pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class BigNumber;
class Text;

class EarnProxy : public Component {
public:
    /// One from the pool; null without its template.
    [[nodiscard]] static EarnProxy* Take();

    void SetData(const BigNumber& num, Vec3 pos);

    /// At the place where the laps' earnings rise.
    void SetData(const BigNumber& num) { SetData(num, spawnPos_); }

protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    void MoveAndFade();

    Text* txtEarn_ = nullptr;
    Vec3 spawnPos_{81.5f, 12.3f, -9.7f};
};

} // namespace lapfield
