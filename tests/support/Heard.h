// Notes every post of one message for as long as it exists.
#pragma once

#include "engine/core/Time.h"
#include "framework/core/Send.h"

#include <tuple>

namespace lapfield {

/// `Args` are the message's leading arguments, as far as the test cares.
template <SendType Type, class... Args>
class Heard : public Tracked {
public:
    Heard() { Send::RegisterMsg<Type>({this, &Heard::Note}); }

    [[nodiscard]] int Count() const { return static_cast<int>(posts.size()); }

    std::vector<std::tuple<Args...>> posts;
    std::vector<std::int64_t> frames;

private:
    void Note(const Args&... args) {
        posts.emplace_back(args...);
        frames.push_back(Time::Frame());
    }
};

} // namespace lapfield
