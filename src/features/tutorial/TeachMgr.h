// Owns the tutorial's steps, one for each row of the teach table, and counts how many have been passed.
#pragma once

#include "features/tutorial/TeachInfo.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace lapfield {

class TeachMgr : public Singleton<TeachMgr> {
public:
    static constexpr int TEACH_CAR = 1;
    static constexpr int TEACH_UPGRADE = 2;
    static constexpr int TEACH_BOTTOM = 3;
    static constexpr int TEACH_FLY_BONUS = 4;
    static constexpr int TEACH_FABRIC = 5;
    static constexpr int TEACH_SKIN = 6;
    static constexpr int TEACH_BONUS = 7;
    static constexpr int TEACH_REFIT = 8;
    static constexpr int TEACH_WORLD = 9;
    static constexpr int TEACH_BOOST = 10;
    static constexpr int TEACH_SPIN = 11;
    static constexpr int TEACH_ORDER = 12;
    static constexpr int TEACH_MANAGER = 13;
    static constexpr int TEACH_ULTRA = 14;

    void Init();
    void Update();

    /// Never null: a step without a row is logged, and a stand-in that never opens takes its place.
    [[nodiscard]] TeachInfo* GetTeachInfo(int index);

    /// The tutorial has a row for the step.
    [[nodiscard]] bool HasTeachInfo(int index) const;

    /// Starts at 1 and rises with every NexTeach, whoever sends it.
    [[nodiscard]] int TeachIndex() const { return teachIndex_; }

    /// The most cars that any row of the table asks for, whichever steps a save keeps open.
    [[nodiscard]] int GetMaxTeachLevel() const;

    /// The step has a HUD hand, which is in play while `isInPlay` holds (always, without it). The HUD adds its hands
    /// each time it is built.
    void AddHand(int index, std::function<bool()> isInPlay = {});

    /// One hand at a time: the step's hand may show while the first world has exactly the step's cars, the step is
    /// open and its hand not yet followed, and no other hand that may show belongs to a step that opened before it (at
    /// fewer cars, after a shorter delay, or earlier in the table).
    [[nodiscard]] bool MayShowHand(const TeachInfo* step) const;

private:
    void OnNexTeach();
    [[nodiscard]] bool WantsHand(const TeachInfo& step) const;
    [[nodiscard]] bool OpensBefore(const TeachInfo& first, const TeachInfo& second) const;

    std::vector<std::unique_ptr<TeachInfo>> itemInfoList_;
    std::map<int, std::function<bool()>> hands_; ///< By step.
    TeachInfo missingStep_;
    int teachIndex_ = 1;
};

} // namespace lapfield
