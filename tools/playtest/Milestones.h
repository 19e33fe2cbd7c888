// Watches a game from the inside and notes when it first gets somewhere.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace lapfield {

class Milestones {
public:
    /// What has been reached since the last call: "step 3", "car 4" (of America), "France", "America: Grandstand 2".
    std::vector<std::string> Check();

    [[nodiscard]] bool Has(const std::string& milestone) const { return reached_.contains(milestone); }

private:
    std::set<std::string> reached_;
};

/// How often news comes, from the first moment of play: the longest wait for it and its busiest minute.
class Pace {
public:
    /// Notes a piece of news at `seconds` of play.
    void Note(double seconds);

    struct Wait {
        double from = 0.0; ///< Seconds of play.
        double to = 0.0;
    };
    /// The longest time without news, from the start to `end` seconds of play.
    [[nodiscard]] Wait LongestWait(double end) const;

    struct Crowd {
        int count = 0;
        double from = 0.0; ///< Seconds of play at which the busiest 60 seconds begin.
    };
    [[nodiscard]] Crowd BusiestMinute() const;

private:
    std::vector<double> times_;
};

} // namespace lapfield
