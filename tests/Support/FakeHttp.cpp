/*
 * Lists a transfer as open from its construction until it is answered or destroyed; answers come
 * only from Poll, which asks the server function.
 */
#include "Support/FakeHttp.h"

using namespace Engine;

class FakeHttp::Transfer final : public HttpTransfer {
public:
    Transfer(FakeHttp& http, std::string url) : url(std::move(url)), http(http) { http.open.push_back(this); }
    // Does nothing for a transfer that Poll has already taken off the list.
    ~Transfer() override { http.open.remove(this); }

    const std::string url;

private:
    FakeHttp& http;
};

std::unique_ptr<HttpTransfer> FakeHttp::Get(const std::string& url, const HttpLimits&) {
    requested.push_back(url);
    return std::make_unique<Transfer>(*this, url);
}

void FakeHttp::Poll() {
    if (!server) return;
    for (Transfer* transfer : open) transfer->answer = server(transfer->url);
    open.remove_if([](const Transfer* transfer) { return transfer->answer.has_value(); });
}

void FakeHttp::AnswerAll(const HttpAnswer& answer) {
    server = [answer](const std::string&) { return answer; };
}
