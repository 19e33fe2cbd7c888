// The sign-in page of the settings window: the seven tiles, and the collect buttons or the wait for the next day.
#pragma once

#include "features/sign_in/SignItemView.h"
#include "framework/core/Subscriptions.h"
#include "framework/ui/RowList.h"

namespace lapfield {

/// Its window calls Init once, and OnOpen and OnClose with its own, whichever page is shown.
class SignProxy : public Component {
public:
    void Init();
    void OnOpen();
    void OnClose() { subscriptions_.Clear(); }

private:
    void Refresh();
    void RefreshTime();
    void Collect(int mul);

    RowList<SignItemView> signProxyList_;
    Subscriptions subscriptions_;
    const SignInfo* canSignInfo_ = nullptr; ///< The day that the buttons collect.
};

} // namespace lapfield
