// Holds the canvas of each window layer.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "framework/windows/WindowInfo.h"

#include <array>

namespace lapfield {

class UIRootTwoD : public SingletonComponent<UIRootTwoD> {
public:
    /// Puts a window on the canvas of its layer, keeping its local placement.
    void SortWindow(Object& window, WindowType winType) const;

    /// Whether an open window with a mask is drawn over that one.
    [[nodiscard]] bool IsCovered(const Object& window) const;

protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    std::array<Object*, 4> canvases_{}; ///< By WindowType.
    Object* effectCanvas_ = nullptr;    ///< Between the first two, so that no dialog is ever covered by a reward.
};

} // namespace lapfield
