/*
 * Gives the passengers of the world on screen their figures. shown_ finds a figure by its
 * passenger's search key; figures no longer needed wait in free_, by look, and are used again
 * before the pool is asked for another.
 */
#include "world/passengers/HumanViews.h"

#include "engine/core/Random.h"
#include "framework/core/Send.h"
#include "world/passengers/HumanItemView.h"
#include "world/passengers/HumanMgr.h"
#include "world/scene/SceneTools.h"

#include <fmt/core.h>

namespace lapfield {

void HumanViews::Init() {
    humanViewRoot_ = &Object::Create("HumanViewRoot");
    InitList();
    Send::RegisterMsg<SendType::WorldChange>({this, &HumanViews::OnWorldChange});
    Send::RegisterMsg<SendType::RemoveHumanInfo>({this, &HumanViews::OnRemoveHumanInfo});
    Send::RegisterMsg<SendType::CurrentHumanInfoChange>({this, &HumanViews::InitList});
}

void HumanViews::InitList() {
    for (const auto& human : HumanMgr::Instance().GetCurrentInfoList()) {
        // Skips free records and passengers already shown, so a repeated call adds just those
        // without a figure, including any for whom none could be had before.
        if (human->SearchKey().empty() || shown_.contains(human->SearchKey()))
            continue;
        const int look = Random::Range(0, HUMAN_KINDS);
        if (HumanItemView* view = TakeFigure(look)) {
            view->SetData(*human);
            shown_.emplace(human->SearchKey(), Figure{view, look});
        }
    }
}

HumanItemView* HumanViews::TakeFigure(int look) {
    if (free_[look].empty())
        return TakeFromPool<HumanItemView>("Human", fmt::format("Human{}", look), humanViewRoot_);
    HumanItemView* view = free_[look].back();
    free_[look].pop_back();
    return view;
}

void HumanViews::Release(Figure figure) {
    figure.view->ClearData();
    free_[figure.look].push_back(figure.view);
}

void HumanViews::OnWorldChange() {
    // Emptied before InitList runs, which would otherwise take the old keys for figures still on
    // screen.
    for (const auto& [key, figure] : std::exchange(shown_, {}))
        Release(figure);
    InitList();
}

void HumanViews::OnRemoveHumanInfo(int /*worldID*/, const std::string& searchKey) {
    // A key without a figure, as from a world not on screen, yields no entry and is ignored.
    if (const auto entry = shown_.extract(searchKey))
        Release(entry.mapped());
}

} // namespace lapfield
