// Gives every passenger of the world on screen a figure, which it keeps until it has walked out.
#pragma once

#include "engine/core/Strings.h"
#include "framework/core/Singleton.h"

#include <array>

namespace lapfield {

class HumanItemView;
class Object;

class HumanViews : public Singleton<HumanViews> {
public:
    void Init();

private:
    static constexpr int HUMAN_KINDS = 3;

    struct Figure {
        HumanItemView* view;
        int look;
    };

    void InitList();
    [[nodiscard]] HumanItemView* TakeFigure(int look);
    void Release(Figure figure);
    void OnWorldChange();
    void OnRemoveHumanInfo(int worldID, const std::string& searchKey);

    Object* humanViewRoot_ = nullptr;
    StringMap<Figure> shown_; ///< By the passenger's key.
    std::array<std::vector<HumanItemView*>, HUMAN_KINDS> free_;
};

} // namespace lapfield
