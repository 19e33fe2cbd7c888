/*
 * Lists capacity, queue and customers, in that order; the names unpacked from WaitData must follow
 * its field order instead.
 */
#include "world/stations/WaitProxy.h"

#include "world/stations/WaitingMgr.h"

namespace lapfield {

void WaitProxy::OnOpen() {
    const auto [customers, capacity, queue] = WaitingMgr::Instance().GetCurWaitData();
    OpenList<SendType::WorldChange, SendType::WaitingInfoChange>(std::array{capacity, queue, customers});
}

} // namespace lapfield
