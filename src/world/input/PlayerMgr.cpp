/*
 * Turns pointer events into game messages, by whether the main or the skin scene is open. In the
 * main scene a press starts a boost, which Update runs down, and notes what lies under it; the
 * release sends a tap if it hits the same object. In the skin scene press, drag and release are
 * passed on instead. Init has to come first, since it registers the handlers and fetches the
 * teachFabric_ that OnCtrlUp uses.
 */
#include "world/input/PlayerMgr.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"

namespace lapfield {
namespace {

constexpr float CLICK_UP_TIME = 2.0f;
constexpr float CLICK_SPEED = 1.5f;
constexpr float RAY_DIS = 300.0f;
constexpr float MIN_DRAG = 0.1f;    // Pixels.
constexpr float MOVE_MUL = 1000.0f; // Pixels of drag for a unit of MoveSkinCamera.

const Object* RayTo(std::string_view layer, Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    // Without a main camera every ray counts as a miss.
    return camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint), layer, RAY_DIS) : nullptr;
}

void RunDown(float& secondsLeft, Message<float> message) {
    if (secondsLeft <= 0.0f)
        return;
    // The last message may carry a value below zero: 0.01 left and a frame of 0.02 seconds send
    // -0.01. After that nothing is sent until the timer is set again, so receivers must take zero
    // or less as the end.
    secondsLeft -= Time::DELTA;
    Send::SendMsg(message, secondsLeft);
}

} // namespace

void PlayerMgr::Init() {
    teachFabric_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
    Send::RegisterMsg<SendType::CloseNewSkin>({this, &PlayerMgr::OnCloseNewSkin});
    Send::RegisterMsg<SendType::OpenNewSkin>({this, &PlayerMgr::OnOpenNewSkin});
    Send::RegisterMsg<SendType::CtrlDrag>({this, &PlayerMgr::OnCtrlDrag});
    Send::RegisterMsg<SendType::CtrlDown>({this, &PlayerMgr::OnCtrlDown});
    Send::RegisterMsg<SendType::CtrlUp>({this, &PlayerMgr::OnCtrlUp});
}

void PlayerMgr::Update() {
    RunDown(clickRightTime_, MessageOf<SendType::ClickRightTimeChange>);
    RunDown(clickLeftTime_, MessageOf<SendType::ClickLeftTimeChange>);
}

float PlayerMgr::GetClickSpeed(bool isRight) const {
    return (isRight ? IsClickRightSpeedUp() : IsClickLeftSpeedUp()) ? CLICK_SPEED : 1.0f;
}

void PlayerMgr::AutoRunData() {
    // The times are set and not added, so repeated calls hold the boosts at 2 seconds instead of
    // piling them up.
    clickRightTime_ = CLICK_UP_TIME;
    clickLeftTime_ = CLICK_UP_TIME;
}

void PlayerMgr::OnCtrlDown(const PointerEventData& event) {
    const auto screenWidth = static_cast<float>(Engine::Get().ScreenWidth());
    downPoint_ = event.position;
    // Both axes are scaled by the width, so a press halfway across the screen lands at half of
    // Canvas::WIDTH.
    Send::SendMsg<SendType::CreateClickEffect>(downPoint_ * Canvas::WIDTH / screenWidth);
    if (operationState_ == OperationState::SkinScene) {
        Send::SendMsg<SendType::SkinCtrlDown>();
        return;
    }
    (downPoint_.x / screenWidth >= 0.5f ? clickRightTime_ : clickLeftTime_) = CLICK_UP_TIME;
    // Each press in the main scene overwrites both targets, with null on a miss, so that a release
    // is not matched with an older press.
    stationGO_ = RayTo("Station", downPoint_);
    clickGoldGO_ = RayTo("StationMoney", downPoint_);
    if (RayTo("Saboteur", downPoint_))
        Send::SendMsg<SendType::ClickSaboteur>();
}

void PlayerMgr::OnCtrlUp(const PointerEventData& event) {
    if (operationState_ == OperationState::SkinScene) {
        Send::SendMsg<SendType::SkinCtrlUp>();
        return;
    }
    // The null check is needed because a press and a release that both miss would otherwise
    // compare equal and count as a tap.
    if (clickGoldGO_ && RayTo("StationMoney", event.position) == clickGoldGO_)
        Send::SendMsg<SendType::ClickStationGold>();
    if (stationGO_ && teachFabric_->IsEnoguhLevel() && RayTo("Station", event.position) == stationGO_)
        Send::SendMsg<SendType::OnWaitStationClick>();
}

void PlayerMgr::OnCtrlDrag(const PointerEventData& event) {
    // The offset runs from the press and not from the last drag event, so it is the whole drag so
    // far: 200 pixels to the right send 0.2.
    if (operationState_ == OperationState::SkinScene && glm::distance(event.position, downPoint_) >= MIN_DRAG)
        Send::SendMsg<SendType::MoveSkinCamera>((event.position - downPoint_) / MOVE_MUL);
}

} // namespace lapfield
