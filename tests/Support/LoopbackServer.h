#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A real web server on a free port of the loopback interface, which answers from threads of its own.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        std::vector<std::pair<std::string, std::string>> headers;
        // Sends nothing for as long as the server lives, and then hangs up.
        bool silent = false;
        // Waits this long before it answers.
        std::chrono::milliseconds delay{0};
        // The body goes out in pieces of this many bytes, each after `pause`; 0 for all at once.
        std::size_t pieceBytes = 0;
        std::chrono::milliseconds pause{0};
        // The Content-Length, whatever the body's size: when it is larger, the server hangs up after the body.
        std::optional<std::size_t> announced;
        // Sends the body again and again, with no length, for as long as the client takes it.
        bool endless = false;
    };
    // Given the path with its query.
    using Handler = std::function<Reply(const std::string& target)>;
    // The certificate is made on the spot and signed by nobody.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::None);
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return origin + path; }
    // In PEM, for a client that is to trust the server; empty without security.
    const std::string& Certificate() const { return certificate; }
    // Of bodies, so far.
    std::size_t SentBytes() const;
    int Requests() const;

private:
    struct Running;

    std::unique_ptr<Running> running;
    std::string origin;
    std::string certificate;
};
