/*
 * Binds the shared timed purchase to the super manager's own save keys, message and remote
 * settings, and spends its time on automation. Init restores the saved state; after that, each
 * Update takes one frame off the time and lets every automated system act once.
 */
#include "economy/facilities/SuperManagerMgr.h"

#include "economy/level/GradeMgr.h"
#include "economy/refits/RefitMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "features/bonuses/BonusMgr.h"
#include "features/orders/OrderMgr.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "framework/core/Send.h"
#include "world/input/PlayerMgr.h"
#include "world/stations/WaitingMgr.h"

namespace lapfield {

SuperManagerMgr::SuperManagerMgr()
    : TimedPurchase({.firstKey = "FIRST_SUPER_MGR",
                     .timeKey = "SUPER_MANAGER_TIME",
                     .timeChange = MessageOf<SendType::SuperMgrTimeChange>,
                     .enable = &JsonInfo::super_manager_enable,
                     .cost = &JsonInfo::super_manager_cost,
                     .freeTime = &JsonInfo::super_manager_free_time,
                     .time = &JsonInfo::super_manager_time}) {}

void SuperManagerMgr::Init() {
    Load();
    // Load has already set the cost from the settings at hand; this sets it again when new ones
    // arrive.
    Send::RegisterMsg<SendType::JsonFinish>({this, &SuperManagerMgr::SetCost});
}

void SuperManagerMgr::Update() {
    // RunDown both tests and spends, so a second call in a frame would use up the time twice as
    // fast. The frame that brings the time down to zero still runs the automation.
    if (!RunDown())
        return;
    // Each buyer gets the gold that the one before has left.
    RefitMgr::Instance().AutoRunData();
    BottomDataMgr::Instance().AutoRunData();
    WaitingMgr::Instance().AutoRunData();
    GradeMgr::Instance().AutoRunData();
    SaboteurMgr::Instance().AutoRunData();
    OrderMgr::Instance().AutoRunData();
    PlayerMgr::Instance().AutoRunData();
    BonusMgr::Instance().AutoRunData();
}

} // namespace lapfield
