#pragma once

#include <functional>
#include <future>
#include <list>

#include "Engine/Ports/Http.h"

namespace Platform {

// The real web, through the module that the first request loads, unless Prepare came first. It is loaded on a thread
// of its own, and the requests made meanwhile wait for it, so that no frame does.
class ModuleHttp final : public Engine::Http {
public:
    // Makes the port that does the work; by default, that of the module. It may throw, and runs on another thread.
    using Opener = std::function<std::unique_ptr<Engine::Http>()>;

    explicit ModuleHttp(Opener open = nullptr);
    ModuleHttp(const ModuleHttp&) = delete;
    ModuleHttp& operator=(const ModuleHttp&) = delete;
    ~ModuleHttp() override;

    std::unique_ptr<Engine::HttpTransfer> Get(const std::string& url, const Engine::HttpLimits& limits) override;
    void Poll() override;
    // Begins to load the module.
    void Prepare() override;

private:
    class Waiting;

    std::unique_ptr<Engine::HttpTransfer> Start(const std::string& url, const Engine::HttpLimits& limits) const;

    Opener open;
    std::future<std::unique_ptr<Engine::Http>> opening;
    std::unique_ptr<Engine::Http> loaded;
    // Why the module could not be loaded.
    std::string failure;
    std::list<Waiting*> waiting;
};

}  // namespace Platform
