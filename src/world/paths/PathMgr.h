// Finds the paths of all worlds, and hands out those of a world's present road level.
#pragma once

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

#include <vector>

namespace lapfield {

class PathItemView;
namespace Splining {
class Spliner;
}

/// What is missing is logged and gives null. Asking may raise the world's road level.
class PathMgr : public Singleton<PathMgr> {
public:
    void Init();

    [[nodiscard]] PathItemView* GetPathItemView(int stationID) const;
    [[nodiscard]] Splining::Spliner* GetEnterPath(int stationID) const;
    [[nodiscard]] Splining::Spliner* GetOuterPath(int stationID) const;
    [[nodiscard]] Splining::Spliner* GetCarPath(int stationID) const;

private:
    Splining::Spliner* Checked(Splining::Spliner* path, std::string_view kind, int stationID) const;

    std::vector<std::vector<PathItemView*>> pathDic_; ///< By world, then by road level less one.
    /// A missing level or path is asked for by every passenger and car of its world, and stays missing.
    mutable Log::Latch missing_;
};

} // namespace lapfield
