#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Installer.h"
#include "Engine/Data/Type.h"

namespace Orvik::Localization {

// Creates a table service and binds it as the one instance of its type.
template <class Service>
class TableInstaller : public Engine::Installer {
public:
    static void Describe(Engine::Type<TableInstaller>& type) {
        type.Field("initialLanguage", &TableInstaller::initialLanguage);
    }

    void InstallBindings() override { Container().template Bind<Service>(std::make_shared<Service>(initialLanguage)); }

    std::string initialLanguage = "en";
};

}  // namespace Orvik::Localization
