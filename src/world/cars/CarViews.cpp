/*
 * Binds a growing list of pooled models to the cars in the current list. InitList asks ViewFor for
 * a model per car and fills it, at each change of the car info or of the world. Models are never
 * taken out of the list, so one without a car waits there to be used again before the pool is
 * asked.
 */
#include "world/cars/CarViews.h"

#include "engine/render/Material.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalAssetMgr.h"
#include "world/cars/CarItemView.h"
#include "world/cars/CarMgr.h"
#include "world/scene/SceneTools.h"

#include <algorithm>

namespace lapfield {

void CarViews::Init() {
    matOpacity_ = LocalAssetMgr::Instance().Load_Material("car");
    matTransparent_ = LocalAssetMgr::Instance().Load_Material("car_Transparent");
    carViewRoot_ = &Object::Create("CarViewRoot");
    Send::RegisterMsg<SendType::Opaque>({this, &CarViews::OnOpaque});
    Send::RegisterMsg<SendType::WorldChange>({this, &CarViews::OnWorldChange});
    Send::RegisterMsg<SendType::CurrentCarInfoChange>({this, &CarViews::InitList});
}

void CarViews::InitList() {
    for (const auto& car : CarMgr::Instance().GetCurrentInfoList()) {
        if (CarItemView* view = ViewFor(*car))
            view->SetData(*car);
    }
}

CarItemView* CarViews::ViewFor(const CarInfo& car) {
    // The order of the two searches matters: the model bound to this car comes first, then one
    // bound to none. The other way round, a car already shown could get a second model.
    for (const CarInfo* shown : std::array<const CarInfo*, 2>{&car, nullptr}) {
        const auto found = std::ranges::find(itemViewList_, shown, &CarItemView::CurCarInfo);
        if (found != itemViewList_.end())
            return *found;
    }
    auto* view = TakeFromPool<CarItemView>("Car", "Car", carViewRoot_);
    // A null is not stored, so the loops over the list can use each entry unchecked.
    if (view)
        itemViewList_.push_back(view);
    return view;
}

void CarViews::OnOpaque() {
    for (CarItemView* view : itemViewList_) {
        // The message may be about another world's car, while one on screen is still see-through.
        if (const CarInfo* car = view->CurCarInfo())
            view->SetTransparentMat(car->IsTransparent());
    }
}

void CarViews::OnWorldChange() {
    // Clearing comes before InitList, since doing it afterwards would undo the data just set.
    for (CarItemView* view : itemViewList_)
        view->ClearData();
    InitList();
}

} // namespace lapfield
