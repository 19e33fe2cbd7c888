// Gives every car of the world on screen a model.
#pragma once

#include "framework/core/Singleton.h"

#include <vector>

namespace lapfield {

class CarInfo;
class CarItemView;
class Object;
struct Material;

class CarViews : public Singleton<CarViews> {
public:
    void Init();

    [[nodiscard]] Material* GetMat(bool isTransparent) const { return isTransparent ? matTransparent_ : matOpacity_; }

private:
    void InitList();

    /// The model that shows the car already, else a free one, else a new one. Null without the template.
    [[nodiscard]] CarItemView* ViewFor(const CarInfo& car);
    void OnOpaque();
    void OnWorldChange();

    std::vector<CarItemView*> itemViewList_;
    Object* carViewRoot_ = nullptr;
    Material* matOpacity_ = nullptr;
    Material* matTransparent_ = nullptr;
};

} // namespace lapfield
