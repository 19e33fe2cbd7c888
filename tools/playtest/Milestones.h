// Watches a game from the inside and notes when it first gets somewhere.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace lapfield {

class Milestones {
public:
    /// What has been reached since the last call: "step 3", "car 4" (of America), "France", "America: Grandstand 2".
    std::vector<std::string> Check();

    [[nodiscard]] bool Has(const std::string& milestone) const { return reached_.contains(milestone); }

private:
    std::set<std::string> reached_;
};

} // namespace lapfield
