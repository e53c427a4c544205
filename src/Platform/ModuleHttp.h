#pragma once

#include "Engine/Ports/Http.h"

namespace Platform {

// The real web, through the module that the first request loads.
class ModuleHttp final : public Engine::Http {
public:
    std::unique_ptr<Engine::HttpTransfer> Get(const std::string& url, const Engine::HttpLimits& limits) override;
    void Poll() override;

private:
    std::unique_ptr<Engine::Http> loaded;
};

}  // namespace Platform
