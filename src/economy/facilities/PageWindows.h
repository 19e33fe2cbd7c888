// The two lists of the facilities window, each as a window of its own.
#pragma once

#include "economy/facilities/FacilityProxy.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

/// A window around the one page at "Root/SR".
template <class T>
class PageWindow : public BaseWindowWrapper<T> {
protected:
    void InitCtrl() override {
        this->BindClose("Root/btnClose");
        this->BindClose("btnBottomClose");
        page_ = this->Owner().Need("Root/SR").template Get<FacilityProxy>();
        if (page_)
            page_->Init();
    }

    void OnOpen() override {
        if (page_)
            page_->OnOpen();
    }

    void OnPreClose() override {
        if (page_)
            page_->OnClose();
    }

private:
    FacilityProxy* page_ = nullptr;
};

class WaitingWindow : public PageWindow<WaitingWindow> {};
class RefittingWindow : public PageWindow<RefittingWindow> {};

} // namespace lapfield
