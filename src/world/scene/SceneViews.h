// Owns the station's sign and keeps it up to date.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class SceneItemView;

class SceneViews : public Singleton<SceneViews> {
public:
    void Init();
    void Update();

private:
    SceneItemView* itemView_ = nullptr; ///< Null without its template.
};

} // namespace lapfield
