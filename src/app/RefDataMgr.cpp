/*
 * Runs the table loaders one after another as a coroutine, giving a frame back to the engine after
 * each, so that the loading window can be stepped meanwhile. Launch::InitClient awaits it before
 * it sets up the managers.
 */
#include "app/RefDataMgr.h"

#include "economy/facilities/RefFacility.h"
#include "economy/offline/RefOffline.h"
#include "economy/refits/RefRefit.h"
#include "features/sign_in/RefSign.h"
#include "features/tutorial/RefTeach.h"
#include "features/wheel/RefSpin.h"
#include "framework/language/RefLanguage.h"
#include "framework/numbers/RefUnits.h"
#include "services/store/RefPurch.h"

namespace lapfield::RefDataMgr {
namespace {

// The array's type is deduced, so the loaders must share one signature: callable without
// arguments. A table missing from this list is not loaded at start-up.
constexpr std::array TABLE_LOADERS{
    &RefSign::LoadTable,  &RefRefit::LoadTable,   &RefTeach::LoadTable,
    &RefUnits::LoadTable, &RefOffline::LoadTable, &RefLanguage::LoadTable,
    &RefSpin::LoadTable,  &RefPurch::LoadTable,   &RefFacility::LoadTable,
};

} // namespace

Routine Init() {
    Log::Info("RefDataMgr Init Start!!!");
    for (const auto load : TABLE_LOADERS) {
        load();
        // Also waits after the last table, so nine loaders take nine frames and the managers are
        // set up in the frame after the ninth.
        co_await NextFrame{};
    }
    Log::Info("RefDataMgr Init End!!!");
}

} // namespace lapfield::RefDataMgr
