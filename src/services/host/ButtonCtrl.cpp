/*
 * Connects the button's click to one of two pages, chosen once from the object's fields when it
 * loads.
 */
#include "services/host/ButtonCtrl.h"

#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "services/host/MorvixManager.h"

namespace lapfield {
namespace {

enum class Handler { OnRateClick, OnPrivacyClick };

} // namespace

void ButtonCtrl::OnRateClick() const {
    MorvixManager::Instance().OpenRateUrl();
}

void ButtonCtrl::OnPrivacyClick() const {
    MorvixManager::Instance().OpenPrivacyUrl();
}

void ButtonCtrl::Load(Fields& fields) {
    Handler handler{};
    // Without a readable "onClick" the button gets no handler here, rather than falling back to
    // the enum's first value.
    if (!fields.Read("onClick", handler))
        return;
    Owner().Need<Button>().onClick.Connect(*this, [this, handler] {
        if (handler == Handler::OnRateClick)
            OnRateClick();
        else
            OnPrivacyClick();
    });
}

} // namespace lapfield
