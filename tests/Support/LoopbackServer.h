#pragma once

#include <functional>
#include <memory>
#include <string>

// A real web server on a free port of the loopback interface, which answers from threads of its own.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        // Sends nothing for as long as the server lives.
        bool silent = false;
    };
    using Handler = std::function<Reply(const std::string& path)>;
    // The certificate is made on the spot and signed by nobody.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::None);
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return origin + path; }

private:
    struct Running;

    std::unique_ptr<Running> running;
    std::string origin;
};
