// Fetching a document from an http, https or file address.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lapfield {

struct HttpReply {
    std::string error; ///< Empty on success.
    std::string body;
};

/// Runs in the background. Destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Nothing until the request has completed.
    [[nodiscard]] virtual std::optional<HttpReply> Poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    [[nodiscard]] virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

} // namespace lapfield
