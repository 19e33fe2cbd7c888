// What one frame costs the player and the machine, and the table of what bench measures frame by frame.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace lapfield {

/// Milliseconds. `cpu` adds up all threads of the process, the software rasteriser's among them.
struct FrameCost {
    double wall = 0.0;
    double cpu = 0.0;
    double mainThreadCpu = 0.0;
};

/// Measures the work done between its making and Stop.
class CostMeter {
public:
    CostMeter();
    [[nodiscard]] FrameCost Stop() const;

private:
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
    double mainThreadCpu_;
};

/// The middle of the costs, each field on its own.
struct CostSummary {
    FrameCost median;
    FrameCost slowest;
    FrameCost mean;
};

[[nodiscard]] CostSummary Summarise(std::vector<FrameCost> costs);

/// Paces `frame` for `seconds` as the game paces its frames at the cap: the steps that fell due, then a frame, then
/// a sleep until the next step. Gives the cores kept busy: the CPU of all threads over the wall time, sleeps included.
[[nodiscard]] double CoresAtCap(double seconds, const std::function<void(int steps)>& frame);

struct FloorCosts {
    CostSummary frame;       ///< Frame after frame, as fast as they go.
    double coresAtCap = 0.0; ///< Paced as the game is, a frame for each step.
};

/// Clears a 4x multisampled colour and depth target at the size of a phone, covers it once with a flat layer,
/// resolves it, copies it to the window and swaps: the least that a frame of the game can cost. Needs no game.
[[nodiscard]] FloorCosts MeasureFloor(int frames, double capSeconds);

/// Prints the table of the frame's costs, with the rasteriser's threads as the environment sets them.
void PrintFrameTable();

/// Prints only the longest stalls of a first opening of each window and a first visit to each world.
void PrintStalls();

} // namespace lapfield
