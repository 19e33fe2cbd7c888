/*
 * Launch::InitLogic calls Init, the one place that sets bestScore_.
 */
#include "economy/currency/ScoreMgr.h"

#include "framework/storage/LocalSave.h"

namespace lapfield {

void ScoreMgr::Init() {
    bestScore_ = LocalSave::GetInt("BestScore");
}

} // namespace lapfield
