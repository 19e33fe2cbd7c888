// Watches what the hands and the facilities button's red point lead a player to: several hands at once, and openings
// of the facilities window in which there is nothing to take.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace lapfield {

class Hints {
public:
    /// What the facilities window of the world on screen holds that the player can take at once.
    struct Takeable {
        bool gold = false;    ///< A waiting-area upgrade or an open refit that the gold buys.
        bool video = false;   ///< A refit's super upgrade on offer, with an ad ready to show.
        bool station = false; ///< Of the gold: a waiting-area upgrade.
        bool refit = false;   ///< The page of refits is shown and has an open refit that the gold buys, or the video.
    };

    /// One press of the facilities button.
    struct Opening {
        double seconds = 0.0;
        bool lit = false;  ///< Its red point was on.
        bool hand = false; ///< A hand pointed at it.
        Takeable takeable;
    };

    /// Call before the player's turn: looks at the hands and the red point as the player saw them.
    void Look(double seconds);

    /// Call after the turn with what the player touched.
    void Touched(const std::string& path);

    /// Call once play has ended.
    void Finish(double seconds);

    /// Each time two or more hands were on the screen together: when, for how long and whose.
    struct Crowd {
        double from = 0.0;
        double to = 0.0;
        std::set<std::string> hands;
    };
    [[nodiscard]] const std::vector<Crowd>& Crowds() const { return crowds_; }
    [[nodiscard]] const std::vector<Opening>& Openings() const { return openings_; }

    [[nodiscard]] static Takeable TakeableNow();

private:
    std::vector<Crowd> crowds_;
    bool crowded_ = false;
    Opening seen_;
    std::vector<Opening> openings_;
};

} // namespace lapfield
