/*
 * Runs an HTTP or HTTPS server on its own thread and answers each path with a chosen success or
 * failure. The constructor returns once the server is running, so its address can be used at once.
 * Requests are counted before the reply is picked, and a held one waits on a flag that Release
 * sets.
 */
#include "support/WebServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace lapfield {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* DOCUMENT = R"({"DefaultValues": {"ultra_cost": 7}})";

/// The certificate is in date and names the right host: all that is wrong with it is who signed it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // Issuer and subject are the same, and the key signs its own certificate. Signing comes last
    // because it covers all the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct WebServer::State {
    void Answer(const std::string& page, httplib::Response& response) {
        // Counts requests to all pages together, so "/flaky" fails only while the server is at its
        // first or second request.
        const int number = ++requests;
        // Returns at once if Release was called earlier; the page then gives the normal document.
        if (page == "/slow")
            released.wait(false);

        if (page == "/failing" || (page == "/flaky" && number <= 2))
            response.status = 500;
        else if (page == "/moved")
            response.set_redirect("/good");
        else if (page == "/to-file")
            response.set_redirect("file:///etc/passwd");
        else if (page == "/html")
            response.set_content("<html>Sign in to this network</html>", "text/html");
        else if (page == "/endless")
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                // Never reports that it is done, so the reply goes on until a write fails.
                return sink.write(std::string(4096, ' ').data(), 4096);
            });
        else if (page != "/empty")
            response.set_content(DOCUMENT, "application/json");
    }

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::atomic<int> requests = 0;
    std::atomic<bool> released = false;
    std::jthread thread;
};

WebServer::WebServer(Kind kind) : state_(std::make_unique<State>()) {
    // Keeps clients that heed the proxy variables from sending loopback requests to a proxy.
    setenv("no_proxy", HOST, 1);
    state_->server = kind == Kind::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state_->server;
    server.Get(".*", [this](const auto& request, auto& response) { state_->Answer(request.path, response); });
    // Binding before the thread starts makes the system's choice of port known here.
    state_->address =
        fmt::format("{}://{}:{}", kind == Kind::Plain ? "http" : "https", HOST, server.bind_to_any_port(HOST));
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping it any earlier would go unnoticed.
    while (!server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // A handler still held by "/slow" would keep the server thread from ending, and the join would
    // hang.
    Release();
    state_->server->stop();
    state_->thread.join();
}

std::string WebServer::Url(const std::string& page) const {
    return state_->address + page;
}

int WebServer::RequestCount() const {
    return state_->requests;
}

void WebServer::Release() {
    // The flag is set before the waiters are woken, or they would go back to sleep.
    state_->released = true;
    state_->released.notify_all();
}

} // namespace lapfield
