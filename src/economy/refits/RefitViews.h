// Shows the refit models of the world on screen, and keeps them in step with the refits and the road.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"

#include <string>

namespace lapfield {

class Object;
class Refit;

class RefitViews : public Singleton<RefitViews> {
public:
    void Init();

    /// Where the gold balloon takes off in the world on screen, or null.
    [[nodiscard]] Object* GetBallonTrans() const;

private:
    [[nodiscard]] Refit* OnScreen() const;

    /// Logs each row of the refit table that no world has models for.
    static void CheckModels(const Object& refitRoot);
    void Refresh();
    void OnRefitInfoChange(int worldID, const std::string& refitID);

    PerWorld<Refit*> refitRootDic_{}; ///< Null where the template has no models.
};

} // namespace lapfield
