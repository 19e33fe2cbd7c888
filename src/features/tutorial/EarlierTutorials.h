// The tutorial tables of earlier builds, by which a save made under one of them keeps open every step and tab that
// its cars and delays had opened there, whatever the shipped table now asks.
#pragma once

enum class FacilitiesType;

namespace lapfield::EarlierTutorials {

/// Under an earlier table the step had opened: the save has its cars, and its delay had run or it was done.
/// `cars` is their number in the first world, `delay` the seconds stored for the step.
[[nodiscard]] bool HadOpened(int teachIndex, int cars, float delay, bool done);

/// Under an earlier table, the step that gated the tab had opened. Reads the stored delays and done flags.
[[nodiscard]] bool HadOpenedTab(FacilitiesType tab, int cars);

} // namespace lapfield::EarlierTutorials
