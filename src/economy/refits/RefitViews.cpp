/*
 * Keeps one set of refit models per world, indexed by world ID, and activates the set of the world
 * on screen. Init collects the sets from the children of a pooled object and then listens for
 * changes of level, world and refits. Slots without models stay null, and the methods test for
 * that before using one. If the root object is missing, Init returns before registering, so no
 * message is handled here.
 */
#include "economy/refits/RefitViews.h"

#include "economy/refits/RefRefit.h"
#include "economy/refits/Refit.h"
#include "engine/core/Log.h"
#include "framework/core/Send.h"
#include "framework/pool/ObjectPool.h"
#include "world/stations/WorldMgr.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace lapfield {

void RefitViews::Init() {
    const Object* refitRoot = ObjectPool::Instance().Get("Road", "RefitRoot", false);
    if (!refitRoot)
        return;
    // A child's position is its world ID. Taking the smaller count keeps surplus children from
    // indexing past the worlds: with 5 children and 3 worlds, the loop would end after world 2.
    for (int worldID = 0; worldID < std::min(refitRoot->ChildCount(), WORLD_COUNT); ++worldID) {
        auto* models = refitRoot->Child(worldID).Get<Refit>();
        if (!models) {
            Log::Error("Refit View {} is null!", worldID);
            continue;
        }
        refitRootDic_[worldID] = models;
        models->Init(worldID);
        models->Refresh();
    }
    Refresh();
    CheckModels(*refitRoot);
    Send::RegisterMsg<SendType::GradeChange>({this, &RefitViews::Refresh});
    Send::RegisterMsg<SendType::WorldChange>({this, &RefitViews::Refresh});
    Send::RegisterMsg<SendType::RefitInfoChange>({this, &RefitViews::OnRefitInfoChange});
}

// A row is reported if even one child of the root lacks a node named after its RefitID: refit 7
// needs a node called "7" in each. The names of those without it are gathered first, which gives
// one message per row.
void RefitViews::CheckModels(const Object& refitRoot) {
    for (const RefRefit& row : RefRefit::Rows()) {
        std::vector<std::string> without;
        for (int worldID = 0; worldID < refitRoot.ChildCount(); ++worldID) {
            const Object& models = refitRoot.Child(worldID);
            bool found = false;
            for (int node = 0; node < models.ChildCount() && !found; ++node)
                found = models.Child(node).Name() == std::to_string(row.RefitID);
            if (!found)
                without.push_back(models.Name());
        }
        if (!without.empty())
            Log::Error("{}: refit {} ({}) has no models in {}, which show nothing of it", RefRefit::Where(row),
                       row.RefitID, row.Des, fmt::join(without, ", "));
    }
}

Object* RefitViews::GetBallonTrans() const {
    const Refit* models = OnScreen();
    return models ? models->GetBallonTR() : nullptr;
}

Refit* RefitViews::OnScreen() const {
    return refitRootDic_[WorldMgr::Instance().WorldID()];
}

void RefitViews::Refresh() {
    // Also on a change of world, whose road may have widened while it was out of sight.
    if (Refit* shown = OnScreen())
        shown->Refresh();
    for (const Refit* models : refitRootDic_) {
        if (models)
            models->Owner().SetActive(models == OnScreen());
    }
}

void RefitViews::OnRefitInfoChange(int worldID, const std::string& refitID) {
    Refit* models = refitRootDic_[worldID];
    if (!models)
        return;
    // The single refit is passed on just for the world on screen; the full refresh below runs for
    // a hidden world too.
    if (models == OnScreen())
        models->Refresh(refitID);
    // The super manager may have bought others too, of which only the last was announced.
    models->Refresh();
}

} // namespace lapfield
