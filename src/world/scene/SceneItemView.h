// The station's sign: the counts of cars and waiting passengers, the upgrade hint, fireworks and the gold balloon.
#pragma once

#include "engine/scene/Component.h"
#include "world/earnings/ClickGold.h"

#include <optional>

namespace lapfield {

class BonusInfo;
class Text;

class SceneItemView : public Component {
public:
    void OnUpdate();
    void Refresh();

    /// These are asked for hundreds of times a second, so a text is only built when its numbers have changed.
    void RefreshCarCount();
    void RefreshHumanCount();

protected:
    void OnCreated() override;

private:
    void RefreshStationTip();
    void OnBonusTimeChange(BonusInfo* bonus);
    void OnClickStationGold();

    Object* stationTip_ = nullptr;
    Text* txtCar_ = nullptr;
    Text* txtHuman_ = nullptr;
    Object* fireGO_ = nullptr;
    std::optional<ClickGold> clickGold_;
    std::optional<float> shownCars_;
    std::optional<std::pair<int, float>> shownHumans_; ///< Waiting, and the room for them.
};

} // namespace lapfield
