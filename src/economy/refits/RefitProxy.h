// The page that lists the refits of the world on screen. Its object is the scroll view.
#pragma once

#include "economy/facilities/ListPage.h"
#include "economy/refits/RefitItemView.h"

namespace lapfield {

class RefitProxy : public ListPage<RefitItemView> {
public:
    void Init() override { BindList("refitting"); }
    void OnOpen() override;
    void OnEndOpen() override;

protected:
    void OnEnabled() override;

private:
    Routine ScrollToTopSoon();
};

} // namespace lapfield
