/*
 * Each request runs one libcurl transfer on its own thread and leaves the outcome for polling. The
 * thread goes through Fetch, which sets up the transfer with Configure and drives it with Perform,
 * while TakeBytes gathers the body. Only the finished reply is shared between threads, under the
 * request's mutex. Destroying a request asks its thread to stop and waits for it.
 */
#include "platform/CurlHttp.h"

#include "engine/core/Strings.h"
#include "platform/Threads.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace lapfield {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLIS = 1000;

/// Taking less than is offered makes libcurl give up.
std::size_t TakeBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The body never exceeds the limit, so the subtraction cannot wrap. With 1,048,000 bytes held,
    // 576 still fit, and a piece of 600 is refused whole.
    if (count > CurlHttp::MAX_REPLY_BYTES - body.size())
        return 0;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeOut, std::string& body) {
    // Without a colon the whole text is compared, which counts as not secure.
    const bool isSecure = EqualsIgnoringCase(url.substr(0, url.find(':')), "https");
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may go from http up to https but not back down, and never to a local file.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns a status of 400 or above into an error instead of a reply with the error page as its
    // body.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L); // Abandoning does not wait for a name look-up.
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, TakeBytes);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Cuts the poll below short when a stop is requested. Declared after the multi handle, it is
    // destroyed first, so it cannot wake a handle that is gone.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    // A wake-up that comes between the stop check and the poll is not lost: it makes that poll
    // return at once.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLIS, nullptr);

    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // A transfer that was stopped midway has left no message. The result is copied here because
    // removing the handle invalidates the message.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpReply Fetch(const std::string& url, std::chrono::milliseconds timeOut, const std::stop_token& stop) {
    std::string body;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    Configure(transfer.get(), url, timeOut, body);
    const CURLcode result = Perform(transfer.get(), stop);
    if (result == CURLE_OK)
        return {.error = {}, .body = std::move(body)};
    return {.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result), .body = {}};
}

class CurlRequest : public HttpRequest {
public:
    CurlRequest(const std::string& url, std::chrono::milliseconds timeOut)
        : thread_(StartThread("http", [this, url, timeOut](const std::stop_token& stop) {
              // Fetched without the lock, so that Poll never waits for the network.
              HttpReply reply = Fetch(url, timeOut, stop);
              const std::scoped_lock lock(mutex_);
              reply_ = std::move(reply);
          })) {}

    std::optional<HttpReply> Poll() override {
        const std::scoped_lock lock(mutex_);
        return reply_;
    }

private:
    std::mutex mutex_;
    std::optional<HttpReply> reply_;
    // Must stay the last member: the thread starts once the mutex and the reply exist, and is
    // joined before they are destroyed.
    std::jthread thread_;
};

} // namespace

CurlHttp::CurlHttp(std::chrono::milliseconds timeOut) : timeOut_(timeOut) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
    curl_global_cleanup();
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url) {
    return std::make_unique<CurlRequest>(url, timeOut_);
}

} // namespace lapfield
