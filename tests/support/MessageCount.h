// Counts the posts of one message for as long as it exists.
#pragma once

#include "framework/core/Send.h"

namespace lapfield {

struct MessageCount : Tracked {
    explicit MessageCount(SendType type) { Send::RegisterMsg(type, {this, &MessageCount::OnMessage}); }
    void OnMessage() { ++count; }

    int count = 0;
};

} // namespace lapfield
