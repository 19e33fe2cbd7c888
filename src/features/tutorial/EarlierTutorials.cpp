/*
 * Tells whether a save had a step or tab open, by testing its cars and delay against two fixed
 * tables; a yes from either is enough. HadOpened gets all it needs from its caller, so TeachInfo's
 * constructor can use it while TeachMgr is still filling its list. HadOpenedTab finds the step
 * that gated the tab and asks TeachMgr about it, so it needs TeachMgr's Init to have run.
 */
#include "features/tutorial/EarlierTutorials.h"

#include "economy/facilities/RefFacility.h"
#include "features/tutorial/TeachInfo.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/storage/LocalSave.h"

#include <algorithm>
#include <span>

namespace lapfield::EarlierTutorials {
namespace {

struct Step {
    int teachIndex = 0;
    int cars = 0;         ///< The row's Level.
    float seconds = 0.0f; ///< The row's Time.
};

struct Tab {
    FacilitiesType type;
    int teachIndex = 0;
};

struct Table {
    std::span<const Step> steps;
    std::span<const Tab> tabs; ///< The tabs that waited for a step.
};

// Until build 11: the late buttons at 20 cars with long delays, the Manager tab with step 13.
constexpr Step BEFORE_BUILD_11[] = {{1, 1, 0.5f},   {2, 1, 0.0f},     {3, 2, 1.0f},      {4, 20, 1450.0f},
                                    {5, 4, 0.4f},   {6, 20, 1200.0f}, {7, 9, 5.0f},      {8, 4, 0.4f},
                                    {9, 12, 0.4f},  {10, 15, 2.0f},   {11, 20, 1020.0f}, {12, 20, 1750.0f},
                                    {13, 17, 0.4f}, {14, 20, 0.4f}};
constexpr Tab BEFORE_BUILD_11_TABS[] = {
    {FacilitiesType::Refit, 8}, {FacilitiesType::Manager, 13}, {FacilitiesType::Ultra, 14}};

// Build 11: a number of cars for each step, the Manager and Ultra tabs with step 14.
constexpr Step BUILD_11[] = {{1, 1, 0.5f},     {2, 1, 0.0f},   {3, 2, 1.0f},  {4, 11, 0.1f}, {5, 4, 0.1f},
                             {6, 24, 950.0f},  {7, 8, 2.0f},   {8, 5, 0.1f},  {9, 13, 0.1f}, {10, 15, 0.1f},
                             {11, 24, 720.0f}, {12, 18, 0.1f}, {13, 4, 0.1f}, {14, 23, 0.1f}};
// The Manager tab moved from step 13 to 14, so its gate must be looked up in each table: 17 cars
// and 0.4 seconds on step 13 opened it only under the earlier one.
constexpr Tab BUILD_11_TABS[] = {
    {FacilitiesType::Refit, 8}, {FacilitiesType::Manager, 14}, {FacilitiesType::Ultra, 14}};

constexpr Table TABLES[] = {{BEFORE_BUILD_11, BEFORE_BUILD_11_TABS}, {BUILD_11, BUILD_11_TABS}};

bool HadOpenedIn(const Table& table, int teachIndex, int cars, float delay, bool done) {
    const auto step = std::ranges::find(table.steps, teachIndex, &Step::teachIndex);
    // A done flag stands in for the delay but not for the cars: step 11, done, with 19 cars is
    // still refused by both tables, which ask for 20 and 24.
    return step != table.steps.end() && cars >= step->cars && (done || delay >= step->seconds);
}

} // namespace

bool HadOpened(int teachIndex, int cars, float delay, bool done) {
    // Each table is tested whole, not merged into its lowest values. Step 6 with 20 cars and 1000
    // seconds had opened in neither: the first wants 1200 seconds, the second 24 cars.
    return std::ranges::any_of(TABLES,
                               [&](const Table& table) { return HadOpenedIn(table, teachIndex, cars, delay, done); });
}

bool HadOpenedTab(FacilitiesType tab, int cars) {
    TeachMgr& tutorial = TeachMgr::Instance();
    return std::ranges::any_of(TABLES, [&](const Table& table) {
        const auto gate = std::ranges::find(table.tabs, tab, &Tab::type);
        // Asking HasTeachInfo first avoids the error that GetTeachInfo logs for a step without a
        // row.
        if (gate == table.tabs.end() || !tutorial.HasTeachInfo(gate->teachIndex))
            return false;
        const float delay = LocalSave::GetFloat(TeachInfo::DelayKey(gate->teachIndex), 0.0f);
        const bool done = tutorial.GetTeachInfo(gate->teachIndex)->HasTeach();
        return HadOpenedIn(table, gate->teachIndex, cars, delay, done);
    });
}

} // namespace lapfield::EarlierTutorials
