// A web server on the loopback address, with a page for each way a request can go.
#pragma once

#include <memory>
#include <string>

namespace lapfield {

/// "/good" is a remote document that sets ultra_cost to 7, and "/moved" redirects to it. "/flaky" fails twice before it
/// is good. The others are "/failing", "/empty", "/html", "/endless", "/to-file" and "/slow", which waits for Release.
class WebServer {
public:
    enum class Kind { Plain, SelfSigned };

    explicit WebServer(Kind kind = Kind::Plain);
    ~WebServer();

    [[nodiscard]] std::string Url(const std::string& page) const;
    [[nodiscard]] int RequestCount() const;
    void Release();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace lapfield
