#include "Support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace {

constexpr const char* Host = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
    std::unique_ptr<httplib::Server> server;
    std::atomic<bool> closing = false;
    std::thread listener;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : running(std::make_unique<Running>()) {
    const bool secure = security == Security::SelfSigned;
    running->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *running->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this, handler](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler(request.path);
        if (reply.silent) running->closing.wait(false);
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    });
    origin = fmt::format("{}://{}:{}", secure ? "https" : "http", Host, server.bind_to_any_port(Host));
    running->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    running->closing = true;
    running->closing.notify_all();
    running->server->stop();
    running->listener.join();
}
