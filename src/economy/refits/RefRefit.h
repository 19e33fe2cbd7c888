// One kind of road refit; every world has one of each.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class RefitType { Speed, Gold, SpeedUp, ShotCut };

struct RefRefit : RefBase<RefRefit> {
    int RefitID = 0;
    std::string Des; ///< The text key of its name, and part of its store keys.
    lapfield::RefitType RefitType{};
    float AdditionNum = 0.0f;
    float BasePrice = 0.0f;
    float CostMul = 0.0f; ///< The power of the level by which the price grows.
    int MaxLevel = 0;
    int UnlockLevel = 0;
    int ViewLevel = 0; ///< Levels for each visible step of its model.
    int AddLevel = 0;  ///< Player levels asked for each further level.
    bool Mul = false;  ///< Its models differ from one road level to the next.

    static constexpr std::tuple COLUMNS{
        Column{"RefitID", &RefRefit::RefitID},
        Column{"Des", &RefRefit::Des},
        Column{"RefitType", &RefRefit::RefitType},
        Column{"AdditionNum", &RefRefit::AdditionNum},
        Column{"BasePrice", &RefRefit::BasePrice},
        Column{"CostMul", &RefRefit::CostMul},
        Column{"MaxLevel", &RefRefit::MaxLevel},
        Column{"UnlockLevel", &RefRefit::UnlockLevel},
        Column{"ViewLevel", &RefRefit::ViewLevel},
        Column{"AddLevel", &RefRefit::AddLevel},
        Column{"Mul", &RefRefit::Mul},
    };
};

} // namespace lapfield
