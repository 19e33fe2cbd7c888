// A score and a best score, kept for the stored best score. Nothing in the game changes, stores or shows either.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class ScoreMgr : public Singleton<ScoreMgr> {
public:
    /// Reads the best score; the score stays 0.
    void Init();

    [[nodiscard]] int Score() const { return score_; }
    [[nodiscard]] int BestScore() const { return bestScore_; }

private:
    int score_ = 0;
    int bestScore_ = 0;
};

} // namespace lapfield
