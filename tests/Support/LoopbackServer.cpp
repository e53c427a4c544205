#include "Support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Support/Waiting.h"

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t EndlessPieceBytes = 64 * 1024;

std::string Pem(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), certificate);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &bytes);
    // The bytes belong to the BIO, so they are copied into the string before it is freed.
    return {bytes, static_cast<std::size_t>(size)};
}

std::unique_ptr<httplib::Server> MakeSelfSignedServer(std::string& pem) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Versions count from zero: 2 means version 3, the one that may carry extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // The issuer is the subject itself, and the key that signs below is the certificate's own.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // A client that connects to an address looks for it among the IP entries here, not in the
    // common name.
    const std::string altName = fmt::format("IP:{}", Host);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, altName.c_str());
    // The certificate takes a copy, so the extension still has to be freed.
    X509_add_ext(certificate.get(), extension, -1);
    X509_EXTENSION_free(extension);
    // The signature covers all the fields above, so it comes after the last of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    pem = Pem(certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
    // False once the server is closing.
    bool Nap(std::chrono::milliseconds length) {
        std::unique_lock lock(mutex);
        // The condition is tested before any waiting, so a length of zero returns at once and
        // still tells whether the server is closing. A spurious wake-up does not shorten the nap.
        return !woken.wait_for(lock, length, [this] { return closing.load(); });
    }

    void Write(const Reply& reply, httplib::Response& response) {
        // A body of 10 bytes with pieceBytes 4 goes out as 4, 4 and 2.
        const std::size_t piece = reply.pieceBytes ? reply.pieceBytes : std::max<std::size_t>(reply.body.size(), 1);
        // The reply is captured by value, because httplib calls the provider after the request
        // handler has returned.
        const auto send = [this, reply, piece](std::size_t offset, httplib::DataSink& sink) {
            // False makes httplib give up the connection. With 100 bytes announced and a body of
            // 10, the second call comes with offset 10 and ends here, so the client is left 90
            // bytes short.
            if (!Nap(reply.pause) || offset >= reply.body.size()) return false;
            const std::size_t size = std::min(piece, reply.body.size() - offset);
            if (!sink.write(reply.body.data() + offset, size)) return false;
            sentBytes += size;
            return true;
        };
        // Tested first, so an endless reply ignores announced, pieceBytes and pause.
        if (reply.endless) {
            const std::string body = reply.body.empty() ? std::string(EndlessPieceBytes, 'x') : reply.body;
            response.set_content_provider("audio/mpeg", [this, body](std::size_t, httplib::DataSink& sink) {
                if (!sink.write(body.data(), body.size())) return false;
                sentBytes += body.size();
                return !closing.load();
            });
        } else if (reply.announced || reply.pieceBytes) {
            response.set_content_provider(
                reply.announced.value_or(reply.body.size()), "audio/mpeg",
                [send](std::size_t offset, std::size_t, httplib::DataSink& sink) { return send(offset, sink); });
        } else {
            response.body = reply.body;
            // Counted when handed to httplib, while the providers above count after each write
            // that succeeds.
            sentBytes += reply.body.size();
        }
    }

    std::unique_ptr<httplib::Server> server;
    // Atomic because silent replies and the endless provider read it without the mutex.
    std::atomic<bool> closing = false;
    // Held while closing turns true, so that Nap cannot test the flag and then miss the wake-up.
    std::mutex mutex;
    std::condition_variable woken;
    std::atomic<std::size_t> sentBytes = 0;
    std::atomic<int> requests = 0;
    std::thread listener;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : running(std::make_unique<Running>()) {
    const bool secure = security == Security::SelfSigned;
    running->server = secure ? MakeSelfSignedServer(certificate) : std::make_unique<httplib::Server>();
    httplib::Server& server = *running->server;
    // One request for each connection, so no thread stays behind on an idle one.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this, handler](const httplib::Request& request, httplib::Response& response) {
        ++running->requests;
        const Reply reply = handler(request.target);
        // Blocks until the destructor sets the flag and notifies; the nap below then returns false
        // at once.
        if (reply.silent) running->closing.wait(false);
        // A server that stops in the middle of an answer hangs up on it.
        if (!running->Nap(reply.delay) && (reply.silent || reply.delay.count() > 0)) {
            // One byte is promised and none given, so the client sees a broken answer and not an
            // empty one.
            response.set_content_provider(1, "audio/mpeg",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        running->Write(reply, response);
    });
    // Binding before the thread starts makes the port known here.
    origin = fmt::format("{}://{}:{}", secure ? "https" : "http", Host, server.bind_to_any_port(Host));
    running->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before this would be lost.
    try {
        WaitUntil(Patience, "the server at " + origin + " to listen", [&server] { return server.is_running(); });
    } catch (...) {
        // The destructor does not run when the constructor throws, and a thread that is destroyed
        // before it is joined terminates the process.
        server.stop();
        running->listener.join();
        throw;
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(running->mutex);
        running->closing = true;
    }
    running->woken.notify_all();
    // The condition variable wakes the naps, this the silent replies. Both must go on, since the
    // listener does not end before the threads that answer.
    running->closing.notify_all();
    running->server->stop();
    running->listener.join();
}

std::size_t LoopbackServer::SentBytes() const {
    return running->sentBytes;
}

int LoopbackServer::Requests() const {
    return running->requests;
}
