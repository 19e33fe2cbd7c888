// Fetches http, https and file addresses with libcurl, each request on a thread of its own.
#pragma once

#include "engine/device/Http.h"

#include <chrono>

namespace lapfield {

class CurlHttp : public Http {
public:
    /// A longer reply is an error.
    static constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;

    /// The time-out covers a whole request, from looking up the host to the last byte.
    explicit CurlHttp(std::chrono::milliseconds timeOut = std::chrono::seconds(15));

    /// No request may outlive this.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    [[nodiscard]] std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    std::chrono::milliseconds timeOut_;
};

} // namespace lapfield
