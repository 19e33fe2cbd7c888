// Hosts the outside services for the whole run, and opens the game's pages in the store and the browser.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace lapfield {

/// It must start before the launcher, or the first day's ad labels are not logged.
class MorvixManager : public SingletonComponent<MorvixManager> {
public:
    /// The system's own rating dialog, or the rating page where there is none.
    void OpenRate() const;
    void OpenRateUrl() const;
    void OpenPrivacyUrl() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace lapfield
