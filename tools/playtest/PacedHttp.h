// Real requests on a simulated clock, which would otherwise run far ahead of them.
//
// A reply that takes between N and N + 1 real seconds arrives exactly N seconds of game time after it was asked for.
// So a quick reply always lands on the same step, and a slow one is as late as it would be in the real game.
#pragma once

#include "platform/CurlHttp.h"

namespace lapfield {

class PacedHttp : public Http {
public:
    [[nodiscard]] std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    CurlHttp http_;
};

} // namespace lapfield
