#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "Engine/Ports/Http.h"

// A web that answers as the test says, and until then not at all.
class FakeHttp final : public Engine::Http {
public:
    std::unique_ptr<Engine::HttpTransfer> Get(const std::string& url, const Engine::HttpLimits& limits) override;
    void Poll() override;
    void Prepare() override { ++prepared; }

    // From the next poll on, every request gets this answer.
    void AnswerAll(const Engine::HttpAnswer& answer);
    // Transfers that have neither ended nor been cancelled.
    int OpenCount() const { return static_cast<int>(open.size()); }

    // Asked at each poll about every open transfer; without an answer the transfer stays open.
    std::function<std::optional<Engine::HttpAnswer>(const std::string& url)> server;
    // Every URL asked for, in order.
    std::vector<std::string> requested;
    int prepared = 0;

private:
    class Transfer;

    std::list<Transfer*> open;
};
