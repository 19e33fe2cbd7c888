// Announces a wider road, a refit's new level or its super upgrade. A refit's models appear when it is dismissed.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class RefitInfo;

enum class UnlockType { Road, Refit };

/// Fill it before opening it. Filling the open window replaces what it announces.
class UnlockWindow : public BaseWindowWrapper<UnlockWindow> {
public:
    void SetData(UnlockType type);
    void SetData(const RefitInfo& refit, bool isSuper);

protected:
    void InitCtrl() override;
    void OnPreClose() override { refitInfo_ = nullptr; }

private:
    void SetContent(std::string_view textKey, std::string_view icon);
    void SetMark(bool isSuper);
    void OnBtnCloseClick();

    const RefitInfo* refitInfo_ = nullptr; ///< Null while a road is announced.
};

} // namespace lapfield
