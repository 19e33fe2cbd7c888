
/*
 * Clicks one privacy button with a series of addresses and checks which of them reach the device.
 */
#include "engine/ui/Button.h"
#include "framework/core/AppSettings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using MorvixManagerTest = EngineTest;

TEST_F(MorvixManagerTest, OnlyWebAndStoreAddressesAreOpened) {
    auto& button = Build("{Button: {}, ButtonCtrl: {onClick: OnPrivacyClick}}").Need<Button>();
    const std::vector<std::string> sound{"https://example.com/a", "HTTP://example.com", "market://details?id=x"};
    const std::vector<std::string> refused{"", "https://", "file:///etc/passwd", "javascript:go('https://x')", "-x"};
    for (const auto& urls : {sound, refused}) {
        for (const std::string& url : urls) {
            AppSettings::Instance().privacyUrl = url;
            button.onClick.Emit();
        }
    }
    // The list covers both rounds, so equality also shows that no refused address was opened. Each
    // refusal logs one error, and taking them keeps the fixture from failing the test.
    EXPECT_EQ(device.openedUrls, sound);
    EXPECT_EQ(log.TakeErrors().size(), refused.size());
}

} // namespace
} // namespace lapfield
