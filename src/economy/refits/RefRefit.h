// One kind of road refit; every world has one of each.
#pragma once

#include "framework/tables/RefBase.h"

namespace lapfield {

enum class RefitType { Speed, Gold, SpeedUp, ShotCut };

struct RefRefit : RefBase<RefRefit> {
    static constexpr std::string_view KEY_NAME = "RefitID";

    void LoadByLine(const RefLine& line) {
        RefitID = line.GetInt("RefitID");
        Des = line.GetString("Des");
        RefitType = line.GetEnum<lapfield::RefitType>("RefitType");
        AdditionNum = line.GetFloat("AdditionNum");
        BasePrice = line.GetFloat("BasePrice");
        CostMul = line.GetFloat("CostMul");
        MaxLevel = line.GetInt("MaxLevel");
        UnlockLevel = line.GetInt("UnlockLevel");
        ViewLevel = line.GetInt("ViewLevel");
        AddLevel = line.GetInt("AddLevel");
        Mul = line.GetBool("Mul");
    }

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
};

} // namespace lapfield
