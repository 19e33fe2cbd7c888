#include "world/stations/WaitProxy.h"

#include "world/stations/WaitingMgr.h"

namespace lapfield {

void WaitProxy::OnOpen() {
    const auto [customers, capacity, queue] = WaitingMgr::Instance().GetCurWaitData();
    OpenList(std::array{capacity, queue, customers}, {SendType::WorldChange, SendType::WaitingInfoChange});
}

} // namespace lapfield
