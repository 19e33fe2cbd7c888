// Every message of the bus, then the arguments that each one carries, in order.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace lapfield {

// Names are enough here: the lists below use these types only as template arguments, and ArgList
// stores none of them. Code that sends or handles one by value needs its full definition.
class BigNumber;
class BonusInfo;
class BottomDataInfo;
class CarInfo;
class Object;
class OrderTaskInfo;
class ParkInfo;
class RefitInfo;
class SaboteurInfo;
class SkinInfo;
class SpinInfo;
class TeachInfo;
class WaitingInfo;
struct OrderShowInfo;
struct PointerEventData;
struct RefSpin;
// An enum class declared without a base has int underneath, so these are complete types already.
// Their definitions must keep int, or the two declarations will clash.
enum class BonusType;
enum class CatchType;
enum class ClickType;
enum class DataType;
enum class FacilitiesType;
enum class OrderState;

// The value of a member is its index in the table of Send. Only the first has an initializer, so
// the rest count up by one; another initializer could leave gaps or give two messages the same
// list.
enum class SendType {
    // Starting at 1 leaves slot 0 of the table without a message.
    TimeUpdate = 1,
    LoadingProgress,
    GradeChange,
    ExpChange,
    GoldChange,
    // Has no ArgsOf line below, so naming it in SendMsg or RegisterMsg does not compile until one
    // is added.
    ScoreChange,
    RoleChange,
    SignDayChange,
    TryUnLockItem,
    UnLockItemSuccess,
    UseItemChange,
    TaskComplete,
    TaskValueChange,
    WorldChange,
    ChooseStation,
    CreateHuman,
    StationInfoChange,
    CurrentHumanInfoChange,
    CreateCar,
    CurrentCarInfoChange,
    RefreshEnterHuman,
    RefreshOuterHuman,
    BottomDataChange,
    CtrlDrag,
    CtrlUp,
    CtrlDown,
    CanGradeUp,
    AddExp,
    GradeUpClick,
    CollectLevelUp,
    OpenLevelCollect,
    RefitInfoChange,
    UnlockRoad,
    UnlockStation,
    WaitingInfoChange,
    CollectOffline,
    BonusTimeChange,
    GlobalSpeedChange,
    GlobalEarnChange,
    GlobalExpChange,
    RefreshBonusProgress,
    HideBonusView,
    ShowBonusView,
    ResetBonusTime,
    RemoveBonusItem,
    HideBtnBonus,
    OnWaitStationClick,
    AddEarn,
    WaitTipChange,
    ClearCarInfo,
    RemoveHumanInfo,
    ResetFlyBonus,
    FlyBonusClick,
    ShowFlyBonus,
    ClickUp,
    CreateClickEffect,
    ClickRightTimeChange,
    UnlockSpeed,
    StartBattle,
    SetRefitTip,
    SetStationTip,
    ClickStation,
    AlreadyRate,
    SaveLastTime,
    CheckOffline,
    ShowBonusHuman,
    BonusHumanChange,
    BonusHumanClick,
    HideBonusHuman,
    CreateExpEffect,
    CollectFlyBonus,
    CreateRefitTip,
    RefreshRedPoint,
    LangChange,
    CheckWorldCompleted,
    ParkInfoChange,
    DriveCars,
    AddDriveCar,
    HumanDrive,
    DriveChange,
    RemoveDriveCar,
    CanSupplementCar,
    Opaque,
    SupplementNewCar,
    CreateDriveTip,
    StartCheck,
    OverDriveCheck,
    RemoveBoostTip,
    CheckADReady,
    BoostOver,
    GlobalBoostChange,
    BonusOver,
    ShowBoost,
    ShowBoostAD,
    HideBoost,
    MoveBoostRoot,
    RefreshHumanQueue,
    TeachIndexChange,
    NexTeach,
    ClickLeftTimeChange,
    CanShowTeach,
    TeachHandFollowed,
    FreeStateChange,
    CloseStationWin,
    ShowClickHand,
    HideClickHand,
    NewSkinChange,
    UnlockNewSkin,
    OpenNewSkin,
    CloseNewSkin,
    NewSkinReady,
    GetNewSkinTimeChange,
    AddNewSkin,
    WatchNewSkinAD,
    MoveSkinCamera,
    ShowNewCarAnimOver,
    FocusOut,
    FocusOn,
    RefreshOfflineTime,
    SkinCtrlDown,
    SkinCtrlUp,
    NewCarWinClose,
    OnBtnNewCarClick,
    ResetSkinCamera,
    BoostCountChange,
    DiamondChange,
    ClickStationGold,
    ShowMoreGame,
    HideMoreGame,
    OpenWaitWin,
    CloseWaitWin,
    TryShowMoreGame,
    DailyFreeCountChange,
    RefreshDaily,
    // Comes at the end of a spin, when SpinTipWindow collects the prize; RewardSpin below comes at
    // the start, and makes SpinWindow turn the wheel.
    RewardSpinResult,
    RewardSpin,
    RewardBonus,
    SkipDaily,
    FreeFlyClick,
    ClearSaboteur,
    SaboteurWaitDestoryTimeChange,
    SaboteurDestorySuccess,
    ClickSaboteur,
    ShowSaboteur,
    HideSaboteur,
    ConfirmStopSaboteur,
    RepairRoad,
    JsonFinish,
    OrderTaskDone,
    OrderTimeChange,
    AddOrderTime,
    CancelOrder,
    NewOrder,
    CompleteOrder,
    SelectOrder,
    BtnOrderClick,
    RefreshSelectOrder,
    ShowOrderProgress,
    OrderTaskCountChange,
    RefreshOrder,
    CollectOrderReward,
    TryAddOrderCount,
    AddSuperRefit,
    RewardADClose,
    RefreshPurchView,
    LogPurchEvent,
    PurchaseSuccess,
    PurchaseFail,
    PurchaseRestoreResult,
    TestOrderFail,
    TestOrderSuccess,
    SuperMgrClickData,
    SuperMgrClickRefit,
    SuperMgrClickWait,
    SuperMgrClickLevel,
    SuperMgrClickOrder,
    TryUseSuperManager,
    SuperMgrTimeChange,
    SuperMgrClickFly,
    CreateAutoClickEffect,
    UltraTimeChange,
    FlyBonusUltraClick,
    CollectFreeOffline,
    FacilitiesChoosePage,
    NewSignDayTimeChange,
    AddSignSkin,
    RewardPlayer,
    CheckLogEvent,
    ShowSuperUpgrade,
    TryRewardSuperUpgrade,
    // Value 191, as the members count up from 1, so the table has 192 slots, 0 to 191. A member
    // added below this one would be 192, one past the end, unless LAST_SEND_TYPE moves to it.
    TryRewardNormalUpgrade,
};

/// The bus keeps a list for each value up to this one. A message added after it takes its place, as the bus checks.
inline constexpr SendType LAST_SEND_TYPE = SendType::TryRewardNormalUpgrade;

/// The types that a message carries, in order.
template <class... Args>
struct ArgList {};

// Turns an enum value into a type of its own, so that overload resolution can pick the one ArgsOf
// declared for that message. It has no contents because only its type matters.
template <SendType Type>
struct MessageTag {};

// What each message carries. A member that is not listed is sent and handled nowhere, and can be used once it is.

ArgList<int, int> ArgsOf(MessageTag<SendType::GradeChange>); // Levels gained, the new level.
// The sender must give a float: 0.5f is accepted, but 0.5 is a double and 1 an int, and both would
// narrow.
ArgList<float> ArgsOf(MessageTag<SendType::ExpChange>);      // The experience bar, as a fraction.
// An empty list means that the message only says something changed. Its handlers take no
// parameters and must fetch the new value themselves.
ArgList<> ArgsOf(MessageTag<SendType::GoldChange>);
ArgList<int> ArgsOf(MessageTag<SendType::SignDayChange>); // The sign-in day.
ArgList<int> ArgsOf(MessageTag<SendType::WorldChange>);   // The world now shown.
ArgList<int> ArgsOf(MessageTag<SendType::ChooseStation>);
// Parameters are matched from the front, so a handler may take the world alone, but one that needs
// the flag must take both.
ArgList<int, bool> ArgsOf(MessageTag<SendType::CreateHuman>); // World, whether it fills the queue at the start.
ArgList<> ArgsOf(MessageTag<SendType::StationInfoChange>);
ArgList<> ArgsOf(MessageTag<SendType::CurrentHumanInfoChange>);
// Only the pointer travels; the bus neither copies nor owns what it points at. A handler must
// declare exactly ParkInfo*, as const ParkInfo* is a different type and is refused.
ArgList<ParkInfo*, bool> ArgsOf(MessageTag<SendType::CreateCar>); // The place it parks in, whether the car is new.
ArgList<> ArgsOf(MessageTag<SendType::CurrentCarInfoChange>);
ArgList<int> ArgsOf(MessageTag<SendType::RefreshEnterHuman>);
ArgList<int> ArgsOf(MessageTag<SendType::RefreshOuterHuman>);
// An int does not convert implicitly to a scoped enum, so a sender cannot pass a bare number as
// the second argument.
ArgList<int, DataType> ArgsOf(MessageTag<SendType::BottomDataChange>); // World, the upgrade bought.
// A handler that takes this by const reference sees the sender's value without a copy, and must
// not keep the reference after it returns. One that takes it by value gets a copy of its own, so
// no handler changes what the next one sees.
ArgList<PointerEventData> ArgsOf(MessageTag<SendType::CtrlDrag>);
ArgList<PointerEventData> ArgsOf(MessageTag<SendType::CtrlUp>);
ArgList<PointerEventData> ArgsOf(MessageTag<SendType::CtrlDown>);
ArgList<> ArgsOf(MessageTag<SendType::CanGradeUp>);
ArgList<BigNumber> ArgsOf(MessageTag<SendType::AddExp>); // A lap's gold.
ArgList<int> ArgsOf(MessageTag<SendType::GradeUpClick>); // The reward multiplier.
ArgList<> ArgsOf(MessageTag<SendType::OpenLevelCollect>);
// A sender may pass a string literal, since it converts to std::string. That temporary string
// lasts only for the post. Handlers take std::string or const std::string&; std::string_view is
// not an exact match.
ArgList<int, std::string> ArgsOf(MessageTag<SendType::RefitInfoChange>); // World, refit id.
// Both are int, so the compiler cannot notice if they are swapped.
ArgList<int, int> ArgsOf(MessageTag<SendType::UnlockRoad>);              // Station, its new road level.
ArgList<> ArgsOf(MessageTag<SendType::UnlockStation>);
// The argument itself cannot be left out: a sender with no world passes std::nullopt, and a plain
// 3 becomes an optional that holds 3. Handlers must take the optional, not an int.
ArgList<std::optional<int>> ArgsOf(MessageTag<SendType::WaitingInfoChange>); // The world, when an upgrade was bought.
ArgList<int> ArgsOf(MessageTag<SendType::CollectOffline>);                   // The reward multiplier.
ArgList<BonusInfo*, float> ArgsOf(MessageTag<SendType::BonusTimeChange>);    // The bonus, its seconds left.
ArgList<> ArgsOf(MessageTag<SendType::GlobalSpeedChange>);
ArgList<> ArgsOf(MessageTag<SendType::GlobalEarnChange>);
ArgList<> ArgsOf(MessageTag<SendType::GlobalExpChange>);
ArgList<float> ArgsOf(MessageTag<SendType::RefreshBonusProgress>); // The time until the offer, as a fraction.
ArgList<> ArgsOf(MessageTag<SendType::HideBonusView>);
ArgList<BonusInfo*> ArgsOf(MessageTag<SendType::ShowBonusView>);
ArgList<> ArgsOf(MessageTag<SendType::HideBtnBonus>);
ArgList<> ArgsOf(MessageTag<SendType::OnWaitStationClick>);
ArgList<CarInfo*> ArgsOf(MessageTag<SendType::AddEarn>);
ArgList<CarInfo*> ArgsOf(MessageTag<SendType::ClearCarInfo>);
ArgList<int, std::string> ArgsOf(MessageTag<SendType::RemoveHumanInfo>); // World, the passenger's key.
ArgList<> ArgsOf(MessageTag<SendType::ResetFlyBonus>);
ArgList<bool> ArgsOf(MessageTag<SendType::FlyBonusClick>);         // Whether it is free.
ArgList<bool> ArgsOf(MessageTag<SendType::ShowFlyBonus>);          // Whether it is free.
ArgList<Vec2> ArgsOf(MessageTag<SendType::CreateClickEffect>);     // The canvas point.
ArgList<float> ArgsOf(MessageTag<SendType::ClickRightTimeChange>); // Seconds left.
ArgList<int> ArgsOf(MessageTag<SendType::UnlockSpeed>);
ArgList<bool> ArgsOf(MessageTag<SendType::SetRefitTip>);        // Shown.
// The flag comes first here, unlike in CreateHuman. A sender that swaps the two is stopped by the
// compiler, because int to bool narrows.
ArgList<bool, int> ArgsOf(MessageTag<SendType::SetStationTip>); // Shown, world.
ArgList<> ArgsOf(MessageTag<SendType::ClickStation>);
ArgList<> ArgsOf(MessageTag<SendType::AlreadyRate>);
ArgList<> ArgsOf(MessageTag<SendType::SaveLastTime>);
// Seconds away, when play starts; nothing from a return to the app.
ArgList<std::optional<std::int64_t>> ArgsOf(MessageTag<SendType::CheckOffline>);
ArgList<Vec3> ArgsOf(MessageTag<SendType::CreateExpEffect>); // The scene point.
ArgList<BigNumber> ArgsOf(MessageTag<SendType::CollectFlyBonus>);
ArgList<Vec3, std::string, float> ArgsOf(MessageTag<SendType::CreateRefitTip>); // Scene point, icon, seconds.
ArgList<> ArgsOf(MessageTag<SendType::RefreshRedPoint>);
ArgList<> ArgsOf(MessageTag<SendType::LangChange>);
ArgList<ParkInfo*> ArgsOf(MessageTag<SendType::ParkInfoChange>);
// Two ints again, so only the order tells the world from the number of cars.
ArgList<int, int> ArgsOf(MessageTag<SendType::DriveCars>);  // World, cars.
ArgList<int, int> ArgsOf(MessageTag<SendType::HumanDrive>); // World, passengers.
ArgList<int> ArgsOf(MessageTag<SendType::DriveChange>);
ArgList<int> ArgsOf(MessageTag<SendType::CanSupplementCar>);
ArgList<> ArgsOf(MessageTag<SendType::Opaque>);
// From, to (scene points), icon, seconds.
ArgList<Vec3, Vec3, std::string, float> ArgsOf(MessageTag<SendType::CreateDriveTip>);
ArgList<> ArgsOf(MessageTag<SendType::CheckADReady>);
ArgList<> ArgsOf(MessageTag<SendType::BoostOver>);
ArgList<> ArgsOf(MessageTag<SendType::GlobalBoostChange>);
ArgList<> ArgsOf(MessageTag<SendType::BonusOver>);
ArgList<> ArgsOf(MessageTag<SendType::ShowBoost>);
ArgList<> ArgsOf(MessageTag<SendType::ShowBoostAD>);
ArgList<> ArgsOf(MessageTag<SendType::HideBoost>);
ArgList<bool> ArgsOf(MessageTag<SendType::MoveBoostRoot>); // Whether it moves down.
ArgList<int> ArgsOf(MessageTag<SendType::RefreshHumanQueue>);
ArgList<int> ArgsOf(MessageTag<SendType::TeachIndexChange>); // The tutorial step.
ArgList<> ArgsOf(MessageTag<SendType::NexTeach>);
ArgList<float> ArgsOf(MessageTag<SendType::ClickLeftTimeChange>); // Seconds left.
ArgList<TeachInfo*> ArgsOf(MessageTag<SendType::CanShowTeach>);
ArgList<> ArgsOf(MessageTag<SendType::TeachHandFollowed>);          // A hand that waited for it may show now.
ArgList<std::string> ArgsOf(MessageTag<SendType::FreeStateChange>); // The bonus's save key.
ArgList<> ArgsOf(MessageTag<SendType::CloseStationWin>);
ArgList<ClickType> ArgsOf(MessageTag<SendType::ShowClickHand>);
ArgList<> ArgsOf(MessageTag<SendType::HideClickHand>);
ArgList<SkinInfo*> ArgsOf(MessageTag<SendType::NewSkinChange>);
ArgList<SkinInfo*> ArgsOf(MessageTag<SendType::UnlockNewSkin>);
ArgList<> ArgsOf(MessageTag<SendType::OpenNewSkin>);
ArgList<> ArgsOf(MessageTag<SendType::CloseNewSkin>);
ArgList<> ArgsOf(MessageTag<SendType::NewSkinReady>);
ArgList<float> ArgsOf(MessageTag<SendType::GetNewSkinTimeChange>); // Seconds left.
ArgList<CatchType> ArgsOf(MessageTag<SendType::AddNewSkin>);
ArgList<> ArgsOf(MessageTag<SendType::WatchNewSkinAD>);
ArgList<Vec2> ArgsOf(MessageTag<SendType::MoveSkinCamera>); // The drag.
ArgList<> ArgsOf(MessageTag<SendType::ShowNewCarAnimOver>);
ArgList<> ArgsOf(MessageTag<SendType::FocusOut>);
ArgList<> ArgsOf(MessageTag<SendType::FocusOn>);
// A sender may pass an int, which widens, but a handler must take std::int64_t exactly.
ArgList<std::int64_t> ArgsOf(MessageTag<SendType::RefreshOfflineTime>); // Seconds away.
ArgList<> ArgsOf(MessageTag<SendType::SkinCtrlDown>);
ArgList<> ArgsOf(MessageTag<SendType::SkinCtrlUp>);
ArgList<> ArgsOf(MessageTag<SendType::NewCarWinClose>);
ArgList<> ArgsOf(MessageTag<SendType::OnBtnNewCarClick>);
ArgList<> ArgsOf(MessageTag<SendType::ResetSkinCamera>);
ArgList<> ArgsOf(MessageTag<SendType::BoostCountChange>);
// Does not carry the balance. SpinWindow answers by asking SpinMgr again whether a spin can be
// paid for.
ArgList<> ArgsOf(MessageTag<SendType::DiamondChange>);
ArgList<> ArgsOf(MessageTag<SendType::ClickStationGold>);
ArgList<> ArgsOf(MessageTag<SendType::OpenWaitWin>);
ArgList<> ArgsOf(MessageTag<SendType::CloseWaitWin>);
ArgList<> ArgsOf(MessageTag<SendType::DailyFreeCountChange>);
ArgList<> ArgsOf(MessageTag<SendType::RefreshDaily>);
// Points at the row of the prize being collected. It is const, so handlers can read the row but
// not change it, and they must declare the parameter as const too.
ArgList<const RefSpin*> ArgsOf(MessageTag<SendType::RewardSpinResult>);
// Must point into the list that SpinMgr::SpinInfoList gives, because SpinWindow finds the
// segment's index by subtracting addresses. SpinWindow ignores null.
ArgList<SpinInfo*> ArgsOf(MessageTag<SendType::RewardSpin>);
ArgList<BonusType> ArgsOf(MessageTag<SendType::RewardBonus>);
ArgList<> ArgsOf(MessageTag<SendType::SkipDaily>);
ArgList<> ArgsOf(MessageTag<SendType::FreeFlyClick>);
ArgList<> ArgsOf(MessageTag<SendType::ClearSaboteur>);
ArgList<> ArgsOf(MessageTag<SendType::SaboteurWaitDestoryTimeChange>);
ArgList<> ArgsOf(MessageTag<SendType::SaboteurDestorySuccess>);
ArgList<> ArgsOf(MessageTag<SendType::ClickSaboteur>);
ArgList<SaboteurInfo*> ArgsOf(MessageTag<SendType::ShowSaboteur>);
ArgList<> ArgsOf(MessageTag<SendType::HideSaboteur>);
ArgList<> ArgsOf(MessageTag<SendType::ConfirmStopSaboteur>);
ArgList<> ArgsOf(MessageTag<SendType::RepairRoad>);
ArgList<> ArgsOf(MessageTag<SendType::JsonFinish>);
ArgList<OrderTaskInfo*> ArgsOf(MessageTag<SendType::OrderTaskDone>);
// A handler that shows only the time can take the float alone; one that needs the state must take
// both.
ArgList<float, OrderState> ArgsOf(MessageTag<SendType::OrderTimeChange>); // Seconds left, state.
ArgList<> ArgsOf(MessageTag<SendType::AddOrderTime>);
ArgList<> ArgsOf(MessageTag<SendType::CancelOrder>);
ArgList<> ArgsOf(MessageTag<SendType::NewOrder>);
ArgList<OrderShowInfo*> ArgsOf(MessageTag<SendType::SelectOrder>);
ArgList<> ArgsOf(MessageTag<SendType::BtnOrderClick>);
ArgList<> ArgsOf(MessageTag<SendType::RefreshSelectOrder>);
ArgList<> ArgsOf(MessageTag<SendType::ShowOrderProgress>);
ArgList<OrderTaskInfo*> ArgsOf(MessageTag<SendType::OrderTaskCountChange>);
ArgList<> ArgsOf(MessageTag<SendType::RefreshOrder>);
ArgList<int> ArgsOf(MessageTag<SendType::CollectOrderReward>); // The reward multiplier.
ArgList<int> ArgsOf(MessageTag<SendType::TryAddOrderCount>);
ArgList<> ArgsOf(MessageTag<SendType::RewardADClose>);
ArgList<> ArgsOf(MessageTag<SendType::RefreshPurchView>);
ArgList<std::string> ArgsOf(MessageTag<SendType::LogPurchEvent>); // The purchase's event name.
ArgList<> ArgsOf(MessageTag<SendType::PurchaseSuccess>);
ArgList<> ArgsOf(MessageTag<SendType::PurchaseFail>);
ArgList<bool> ArgsOf(MessageTag<SendType::PurchaseRestoreResult>); // Whether anything was restored.
ArgList<> ArgsOf(MessageTag<SendType::TestOrderFail>);
ArgList<> ArgsOf(MessageTag<SendType::TestOrderSuccess>);
ArgList<BottomDataInfo*> ArgsOf(MessageTag<SendType::SuperMgrClickData>);
ArgList<RefitInfo*> ArgsOf(MessageTag<SendType::SuperMgrClickRefit>);
ArgList<WaitingInfo*> ArgsOf(MessageTag<SendType::SuperMgrClickWait>);
ArgList<> ArgsOf(MessageTag<SendType::SuperMgrClickLevel>);
ArgList<> ArgsOf(MessageTag<SendType::SuperMgrClickOrder>);
ArgList<float> ArgsOf(MessageTag<SendType::SuperMgrTimeChange>); // Seconds left.
ArgList<> ArgsOf(MessageTag<SendType::SuperMgrClickFly>);
ArgList<Object*> ArgsOf(MessageTag<SendType::CreateAutoClickEffect>);
ArgList<float> ArgsOf(MessageTag<SendType::UltraTimeChange>); // Seconds left.
ArgList<FacilitiesType> ArgsOf(MessageTag<SendType::FacilitiesChoosePage>);
ArgList<std::string> ArgsOf(MessageTag<SendType::NewSignDayTimeChange>); // The time to the next day, as shown.
// Swapping these two ints would compile, so keep to the order given.
ArgList<int, int> ArgsOf(MessageTag<SendType::AddSignSkin>);             // Skin, count.
ArgList<> ArgsOf(MessageTag<SendType::RewardPlayer>);
ArgList<> ArgsOf(MessageTag<SendType::CheckLogEvent>);
ArgList<DataType> ArgsOf(MessageTag<SendType::ShowSuperUpgrade>);
ArgList<> ArgsOf(MessageTag<SendType::TryRewardSuperUpgrade>);
// A new message needs a line like this as well as its member in the enum. Changing an existing
// list makes the compiler reject handlers and senders that no longer fit, which matters because
// the bus itself passes untyped pointers.
ArgList<> ArgsOf(MessageTag<SendType::TryRewardNormalUpgrade>);

// Looks up a message's list at compile time. The ArgsOf functions need no bodies, since decltype
// only asks for the type that a call would return: for GradeChange that is ArgList<int, int>. A
// message without an ArgsOf line has no matching overload.
template <SendType Type>
using MessageArgs = decltype(ArgsOf(MessageTag<Type>()));

/// A message whose arguments are `Args`, for code that picks one at run time: `MessageOf<SendType::UltraTimeChange>`.
template <class... Args>
class Message {
public:
    // The constraint ties the value to the argument types: Message<float> accepts UltraTimeChange
    // but refuses GoldChange, which carries nothing.
    template <SendType Chosen>
    requires std::is_same_v<MessageArgs<Chosen>, ArgList<Args...>>
    [[nodiscard]] static constexpr Message Of() { return Message(Chosen); }

    // The types are fixed by the class, but the message itself is known only at run time; Send
    // uses this value to find the handler list.
    [[nodiscard]] constexpr SendType Type() const { return type_; }

private:
    // Private, so that a message can be made from a value only through Of, which checks its
    // arguments first.
    explicit constexpr Message(SendType type) : type_(type) {}

    SendType type_;
};

namespace detail {

// Declared for its return type alone: it deduces the types inside an ArgList and names the Message
// that carries them.
template <class... Args>
Message<Args...> MessageFor(ArgList<Args...>);

} // namespace detail

// For UltraTimeChange the list is ArgList<float>, which gives Message<float>, whose Of makes the
// value. ClickLeftTimeChange and ClickRightTimeChange give that same type, so a variable or a
// conditional expression can hold any of the three. The word template is needed because Of belongs
// to a type that depends on the parameter.
template <SendType Type>
inline constexpr auto MessageOf = decltype(detail::MessageFor(MessageArgs<Type>()))::template Of<Type>();

} // namespace lapfield
