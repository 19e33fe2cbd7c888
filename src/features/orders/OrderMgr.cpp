/*
 * Runs one order at a time through the states None, Doing, OutTime and Done, and saves at each
 * change of state. Windows and the badge reach it by message: a choice makes an offer current,
 * laps feed its tasks, and Update runs down its timer. A chosen offer and the current order are
 * one shared object, so a state set on one shows on the other. Init loads before it works out the
 * reward, which depends on the loaded order's type, and registers for messages last, so that no
 * handler meets an order that is not loaded.
 */
#include "features/orders/OrderMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "features/orders/OrderGetRewardWindow.h"
#include "features/orders/OrderOutTimeWindow.h"
#include "features/orders/OrderSelectWindow.h"
#include "features/orders/OrderWindow.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr std::string_view ORDER_TIME = "ORDER_TIME";
constexpr std::string_view ORDER_TIME_STAMP = "ORDER_TIME_STAMP";
constexpr std::string_view ORDER_JSON_NAME = "ORDER_JSON_NAME";
constexpr std::string_view ORDER_SHOW_JSON_NAME = "ORDER_SHOW_JSON_NAME";

constexpr double MINI_DIAMOND = 20.0;
constexpr float SECONDS_PER_MINUTE = 60.0f;

/// Keeps an absurd remote multiplier within what a stored count holds exactly.
constexpr float MAX_LAPS = 1e14f;

/// By rank, from Poor to High.
constexpr std::array ORDER_TYPES{OrderType::Poor, OrderType::Normal, OrderType::Middle, OrderType::High};
constexpr std::array TIME_LIMITS{2400.0f, 5400.0f, 8400.0f, 11400.0f};

/// For each of the offers, the weights of those types.
const std::vector<std::vector<int>> OFFER_WEIGHTS{{10, 5, 0, 0}, {5, 10, 5, 0}, {0, 0, 15, 15}};

/// From 1 to 4: both the reward's factor and the number of the chest.
int Rank(OrderType type) {
    // Types numbered below 1 count as 1, which keeps the index into TIME_LIMITS from going below
    // 0.
    return std::max(static_cast<int>(type), 1);
}

std::int64_t GetTaskCount(int worldIndex, OrderType orderType, int taskCount) {
    const auto lapsPerMinute = static_cast<float>(WorldMgr::Instance().GetWorldCarMinCount(worldIndex));
    // Rank 1 allows 2400 seconds, or 40 minutes: at 3 laps a minute and a multiplier of 1 that
    // makes 120 laps, and an order of two tasks asks 60 of each world.
    const float laps = OrderMgr::GetOrderTime(orderType) / SECONDS_PER_MINUTE * lapsPerMinute *
                       JsonMgr::Instance().CurJsonInfo().order_cost_multiplier;
    // The cap comes before the cast, so even an infinite product fits the integer. A product that
    // is zero, negative or not a number gives 0.
    return laps > 0.0f ? static_cast<std::int64_t>(std::min(laps, MAX_LAPS)) / taskCount : 0;
}

/// Its tasks are for the lowest open worlds.
OrderShowInfo DrawOffer(const std::vector<int>& weights) {
    OrderShowInfo offer;
    offer.CurOrderType = ORDER_TYPES[ToolMgr::Probability(weights)];
    offer.taskKey = WorldMgr::Instance().GetUnlockWorldIndexList();
    const int most = std::min(static_cast<int>(offer.taskKey.size()), OrderShowInfo::MAX_TASKS);
    // The upper bound is left out of the draw, so two open worlds give 1 or 2 tasks. The resize
    // below then cuts the key list to that length, and the loop adds one value for each key.
    const int taskCount = Random::Range(1, most + 1);
    offer.taskKey.resize(taskCount);
    for (const int worldID : offer.taskKey)
        offer.taskValue.push_back(GetTaskCount(worldID, offer.CurOrderType, taskCount));
    return offer;
}

/// Empty for a missing key, and for a text that does not read back, which is logged.
template <class T>
T ReadStored(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
    const std::string text = LocalSave::GetString(key);
    const std::optional<T> value = parse(text);
    if (!value && !text.empty())
        Log::Error("The stored {} cannot be read and is dropped: {}", key, Log::Cut(text));
    return value.value_or(T{});
}

} // namespace

void OrderMgr::Init() {
    Load();
    CalcRwardGold();
    InitMsg();
}

void OrderMgr::Update() {
    if (State() == OrderState::Doing && orderTime_ > 0.0f)
        SetOrderTime(orderTime_ - Time::DELTA);
}

void OrderMgr::AutoRunData() {
    if (!IsNewOrder() || orderShowInfoList_.empty() ||
        !TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->IsEnoguhLevel())
        return;
    OrderShowInfo* offer = orderShowInfoList_[Random::Range(0, static_cast<int>(orderShowInfoList_.size()))].get();
    // One that asks for no lap is met at once: its reward window would come back as fast as the player closes it.
    if (std::ranges::all_of(offer->taskValue, [](std::int64_t laps) { return laps <= 0; }))
        return;
    SelectOrder(offer);
    Send::SendMsg<SendType::SuperMgrClickOrder>();
}

// Extra time can take this above 1: 3600 seconds on a limit of 2400 gives 1.5.
float OrderMgr::GetOrderTimeProgress() const {
    return orderTime_ / curOrderShowInfo_->GetOrderTime();
}

float OrderMgr::GetOrderTime(OrderType orderType) {
    return TIME_LIMITS[Rank(orderType) - 1];
}

std::string OrderMgr::GetOrderChestName(OrderType orderType) {
    return fmt::format("chest_{}", Rank(orderType));
}

void OrderMgr::Load() {
    // The time is assigned directly, because SetOrderTime would replace the stored time stamp with
    // the present one, and OnCheckOffline needs the old one to measure the absence.
    orderTime_ = LocalSave::GetFloat(ORDER_TIME);
    orderTimeStamp_ =
        std::max<std::int64_t>(ParseNumber<std::int64_t>(LocalSave::GetString(ORDER_TIME_STAMP)).value_or(0), 0);
    *curOrderShowInfo_ = ReadStored(ORDER_JSON_NAME, OrderFromJson);
    orderShowInfoList_ = ReadStored(ORDER_SHOW_JSON_NAME, OffersFromJson);
    if (orderShowInfoList_.empty())
        CreateShowOrder();

    if (IsNewOrder()) {
        // An order that was dropped as unreadable has left its mark on its offer.
        for (const auto& offer : orderShowInfoList_)
            offer->CurOrderState = OrderState::None;
        // An empty order names no world, so this zeroes the stored counts of all of them.
        orderInfo_.SetData({});
    } else {
        orderInfo_.SetData(*curOrderShowInfo_);
        // Counts are stored apart from the state, so they may already meet an order that was saved
        // as Doing or OutTime.
        if (orderInfo_.IsDone())
            SetState(OrderState::Done);
    }
    Save();
}

// Writes the order and the offers only. The lap counts and the time left have keys of their own
// and are stored elsewhere.
void OrderMgr::Save() {
    LocalSave::SetString(ORDER_JSON_NAME, ToJson(*curOrderShowInfo_));
    LocalSave::SetString(ORDER_SHOW_JSON_NAME, ToJson(orderShowInfoList_));
}

void OrderMgr::InitMsg() {
    Send::RegisterMsg<SendType::NewOrder>({this, &OrderMgr::CreateShowOrder});
    Send::RegisterMsg<SendType::SelectOrder>({this, &OrderMgr::SelectOrder});
    Send::RegisterMsg<SendType::CancelOrder>({this, &OrderMgr::OnCancelOrder});
    Send::RegisterMsg<SendType::FocusOut>({this, &OrderMgr::OnFocusOut});
    Send::RegisterMsg<SendType::CheckOffline>({this, &OrderMgr::OnCheckOffline});
    Send::RegisterMsg<SendType::AddOrderTime>({this, &OrderMgr::OnAddOrderTime});
    Send::RegisterMsg<SendType::SaveLastTime>({this, &OrderMgr::Save});
    Send::RegisterMsg<SendType::OrderTaskDone>({this, &OrderMgr::OnOrderTaskDone});
    Send::RegisterMsg<SendType::BtnOrderClick>({this, &OrderMgr::OpenStateWindow});
    Send::RegisterMsg<SendType::TestOrderFail>({this, &OrderMgr::OnTestOrderFail});
    Send::RegisterMsg<SendType::TestOrderSuccess>({this, &OrderMgr::OnTestOrderSuccess});
    Send::RegisterMsg<SendType::TryAddOrderCount>({this, &OrderMgr::OnTryAddOrderCount});
    Send::RegisterMsg<SendType::CollectOrderReward>({this, &OrderMgr::OnCollectOrderReward});
}

void OrderMgr::CreateShowOrder() {
    // A running order outlives this, since curOrderShowInfo_ holds its own share of the offer.
    orderShowInfoList_.clear();
    for (const std::vector<int>& weights : OFFER_WEIGHTS)
        orderShowInfoList_.push_back(std::make_shared<OrderShowInfo>(DrawOffer(weights)));
    Save();
    Send::SendMsg<SendType::RefreshSelectOrder>();
}

void OrderMgr::SelectOrder(OrderShowInfo* offer) {
    // The search compares addresses without reading the offer, so one from a list that has since
    // been replaced is simply not found.
    const auto chosen = std::ranges::find(orderShowInfoList_, offer, &std::shared_ptr<OrderShowInfo>::get);
    // The super manager may have started an order while the player was still choosing.
    if (IsNewOrder() && chosen != orderShowInfoList_.end()) {
        curOrderShowInfo_ = *chosen;
        // Time and tasks are set before the state, because SetState sends RefreshOrder and the
        // badge reads both in answer to it.
        SetOrderTime(offer->GetOrderTime());
        orderInfo_.SetData(*offer);
        // No lap will ever complete an order whose targets are all 0.
        if (orderInfo_.IsDone())
            Complete();
        else
            SetState(OrderState::Doing);
        Send::SendMsg<SendType::ShowOrderProgress>();
    }
    // This also runs when the choice was refused, and then shows the window of whatever order is
    // current.
    OpenStateWindow();
}

void OrderMgr::ClearOrder() {
    // The state is reset before the order is blanked. In the other order SetState would find None
    // already there and return without RefreshOrder, and the badge would stay on screen.
    SetState(OrderState::None);
    *curOrderShowInfo_ = {};
    orderInfo_.ClearData();
    CreateShowOrder();
}

void OrderMgr::SetState(OrderState state) {
    if (state == State())
        return;
    curOrderShowInfo_->CurOrderState = state;
    Save();
    Send::SendMsg<SendType::RefreshOrder>();
}

void OrderMgr::SetOrderTime(float time) {
    orderTime_ = time > 0.0f ? time : 0.0f;
    // The state changes before the message below is sent, so listeners get the time 0 together
    // with OutTime. An order in another state can reach 0 without running out.
    if (orderTime_ == 0.0f && State() == OrderState::Doing)
        SetState(OrderState::OutTime);
    LocalSave::SetFloat(ORDER_TIME, orderTime_);
    // The stamp counts whole seconds, so the many updates within one second write it once.
    if (const std::int64_t now = TimeMgr::Instance().GetTimeStamp(); std::exchange(orderTimeStamp_, now) != now)
        LocalSave::SetString(ORDER_TIME_STAMP, std::to_string(now));
    Send::SendMsg<SendType::OrderTimeChange>(orderTime_, State());
}

void OrderMgr::CalcRwardGold() {
    const auto factor = static_cast<float>(Rank(curOrderShowInfo_->CurOrderType));
    // For rank 3 and a remote multiplier of 1.5 this is 20 * 4.5 = 90 diamonds.
    rewardNum_ = BigNumber(MINI_DIAMOND) * (factor * JsonMgr::Instance().CurJsonInfo().order_reward_multiplier);
}

void OrderMgr::Complete() {
    // Worked out anew for each order, since collecting sets the amount to 0, and before the state
    // changes, so that whoever reacts to Done finds it ready.
    CalcRwardGold();
    SetState(OrderState::Done);
}

void OrderMgr::OpenStateWindow() {
    WindowMgr& windows = WindowMgr::Instance();
    switch (State()) {
    case OrderState::None:
        return windows.OpenWindow<OrderSelectWindow>();
    case OrderState::Doing:
        return windows.OpenWindow<OrderWindow>();
    case OrderState::Done:
        return windows.OpenWindow<OrderGetRewardWindow>();
    case OrderState::OutTime:
        return windows.OpenWindow<OrderOutTimeWindow>();
    }
}

void OrderMgr::OnTryAddOrderCount(int worldID) {
    // The tip may be a task of another world, and AddTaskCount then ignores the lap. Without an
    // unmet task there is none at all.
    if (OrderTaskInfo* task = orderInfo_.GetTipTaskInfo(worldID))
        task->AddTaskCount(1.0, worldID);
}

void OrderMgr::OnOrderTaskDone() {
    if (orderInfo_.IsDone())
        Complete();
    // When one task is met and others remain the state stays the same, so SetState would not have
    // sent this.
    Send::SendMsg<SendType::RefreshOrder>();
}

void OrderMgr::OnCheckOffline() {
    // Taking the flag down here means that one absence is charged once, however often the check
    // arrives; the next FocusOut raises it again.
    if (!std::exchange(isAbsenceDue_, false))
        return;
    // After a crash the time away reaches back to the last orderly exit, over seconds that are off the timer already.
    const TimeMgr& clock = TimeMgr::Instance();
    // With an orderly exit at 1000, a last timer step at 4000 and a return at 5000, the time away
    // is 4000 but only 1000 is taken off.
    const std::int64_t away = std::min(clock.GetOffTime(), clock.GetTimeStamp() - orderTimeStamp_);
    // A clock that was set back gives a negative span, which counts as 0.
    SetOrderTime(orderTime_ - static_cast<float>(std::max<std::int64_t>(away, 0)));
}

// Laps go on counting behind the out-of-time window and its ad, so by the time either of its answers arrives the order
// may be met. Neither must cost the player the reward.
void OrderMgr::OnAddOrderTime() {
    if (State() == OrderState::OutTime) {
        // The hour is added before the state changes, so the refresh that SetState sends already
        // shows it.
        SetOrderTime(orderTime_ + ADD_ORDER_TIME);
        SetState(OrderState::Doing);
    }
    OpenStateWindow();
}

void OrderMgr::OnCancelOrder() {
    if (State() != OrderState::Done)
        ClearOrder();
    OpenStateWindow();
}

void OrderMgr::OnCollectOrderReward(int multiplier) {
    // ClearOrder below leaves the state at None, so a second message for the same order pays
    // nothing.
    if (State() != OrderState::Done)
        return;
    CurrencyMgr::Instance().AddGold(rewardNum_ * multiplier, GoldType::Diamond);
    rewardNum_.ResetBigNum(0.0);
    ParticleMgr::Instance().CreateParticle(ParticleType::CollectSuper, Vec3(0.0f, 0.0f, Canvas::DEPTH));
    ClearOrder();
}

void OrderMgr::OnTestOrderSuccess() {
    Complete();
    // Sent here as well because Complete stays silent when the order is Done already.
    Send::SendMsg<SendType::RefreshOrder>();
}

} // namespace lapfield
