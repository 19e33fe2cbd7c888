// Makes the button on its object open the rating page or the privacy page.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class ButtonCtrl : public Component {
public:
    void OnRateClick() const;
    void OnPrivacyClick() const;

protected:
    /// "onClick" names the handler: OnRateClick or OnPrivacyClick.
    void Load(Fields& fields) override;
};

} // namespace lapfield
