/*
 * Takes one step from waiting, through open, to done, with its delay and flags kept in LocalSave.
 * Update adds play time while there are enough cars, and TryPass later marks the step done and
 * moves the tutorial's counter on through NexTeach. Whether the hand was followed is stored apart
 * from done. A step without car data never reaches its level, so it never opens.
 */
#include "features/tutorial/TeachInfo.h"

#include "economy/upgrades/BottomDataInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/tutorial/EarlierTutorials.h"
#include "features/tutorial/RefTeach.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {

// A Level of 20 gives teachLevel_ 19 and tableCars_ 20; a Level of 0 gives -1 and 1. SaveKey reads
// teachIndex_, so that member must stay declared before curTime_.
TeachInfo::TeachInfo(const RefTeach& row, const BottomDataInfo* carData)
    : carData_(carData), teachIndex_(row.TeachIndex), teachLevel_(std::max(row.Level, 0) - 1),
      tableCars_(std::max(row.Level, 1)), teachTime_(row.Time),
      curTime_(std::max(0.0f, LocalSave::GetFloat(SaveKey(), 0.0f))), doneKey_(row.Des) {
    // A step is done only once it has shown, so its delay has run, whatever an earlier tutorial made it.
    if (HasTeach())
        curTime_ = std::max(curTime_, teachTime_);
    // WasOpenedBefore reads carData_ without a check, so the test for null has to come first.
    if (carData_ && !IsEnoguhLevel() && WasOpenedBefore())
        KeepOpen();
}

bool TeachInfo::WasOpenedBefore() const {
    return HasTeach() || EarlierTutorials::HadOpened(teachIndex_, carData_->DataLevel() + 1, curTime_, /*done=*/false);
}

void TeachInfo::KeepOpen() {
    // Nothing closes an open step again. With no cars to wait for, its hand, which shows at its number of cars, does
    // not come back either.
    Log::Info("Tutorial step {} was open before it asked for {} cars, and stays open", teachIndex_, teachLevel_ + 1);
    // Neither change is stored: the next launch works out again from the save that the step stays
    // open.
    teachLevel_ = -1;
    curTime_ = std::max(curTime_, teachTime_);
}

bool TeachInfo::IsEnoguhLevel() const {
    return carData_ && carData_->DataLevel() >= teachLevel_;
}

bool TeachInfo::IsEqualLevel() const {
    return carData_ && carData_->DataLevel() == teachLevel_;
}

bool TeachInfo::IsShowGuide() const {
    return teachIndex_ == TeachMgr::Instance().TeachIndex() && CanShow();
}

bool TeachInfo::HasTeach() const {
    return LocalSave::GetBool(doneKey_, false);
}

void TeachInfo::SetHasTeach(bool done) {
    if (!doneKey_.empty())
        LocalSave::SetBool(doneKey_, done);
}

bool TeachInfo::IsHandFollowed() const {
    return LocalSave::GetBool(HandKey(), false);
}

void TeachInfo::FollowHand() {
    if (IsHandFollowed())
        return;
    LocalSave::SetBool(HandKey(), true);
    Send::SendMsg<SendType::TeachHandFollowed>();
}

bool TeachInfo::TryPass() {
    if (!CanShow())
        return false;
    if (!HasTeach()) {
        // The flag is stored before the message, so a listener that asks HasTeach already sees the
        // step as done.
        SetHasTeach(true);
        Send::SendMsg<SendType::NexTeach>();
    }
    return true;
}

void TeachInfo::Update() {
    // A full delay returns here, which is why CanShowTeach is not repeated. A delay of 0 is full
    // from the start, so such a step opens with its level and sends no message.
    if (curTime_ >= teachTime_ || !IsEnoguhLevel())
        return;
    curTime_ += Time::DELTA;
    LocalSave::SetFloat(SaveKey(), curTime_);
    if (teachTime_ <= curTime_)
        Send::SendMsg<SendType::CanShowTeach>(this);
}

std::string TeachInfo::DelayKey(int teachIndex) {
    return fmt::format("Teach_Cut_Down_{}", teachIndex);
}

std::string TeachInfo::HandKey() const {
    return fmt::format("Teach_Hand_{}", teachIndex_);
}

} // namespace lapfield
