// Notes the messages of some kinds in the order they are sent.
#pragma once

#include "framework/core/Send.h"

#include <deque>

namespace lapfield {

template <SendType... Types>
class BusWatch {
public:
    BusWatch() { (Send::RegisterMsg<Types>({&ears_.emplace_back(Types, heard_), &Ear::Hear}), ...); }

    /// What was sent since the last call.
    std::vector<SendType> Take() { return std::exchange(heard_, {}); }

private:
    struct Ear : Tracked {
        Ear(SendType kind, std::vector<SendType>& list) : type(kind), heard(list) {}
        void Hear() { heard.push_back(type); }

        SendType type;
        std::vector<SendType>& heard;
    };

    std::vector<SendType> heard_;
    std::deque<Ear> ears_;
};

} // namespace lapfield
