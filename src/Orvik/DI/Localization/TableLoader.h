#pragma once

#include <memory>
#include <string_view>

#include "Engine/Engine.h"

namespace Orvik::Localization {

class TableService;

// Fills a table service from its Italian and English text assets when its object is created, and then chooses the
// language: the saved one, or else the device's. A malformed table stops it; one that is damaged is logged by name and
// line, and one left out, whole or from a line on, leaves the other to be read. The rows that one table has and the
// other lacks, and those given twice, are logged as warnings.
class TableLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<TableLoader>& type);

    std::shared_ptr<Engine::TextAsset> fileITA;
    std::shared_ptr<Engine::TextAsset> fileENG;

protected:
    // `kind` names the content in error messages.
    explicit TableLoader(std::string_view kind) : kind(kind) {}

    void OnCreate() override;

    TableService* manager = nullptr;

private:
    std::string_view kind;
};

// The loader of one kind of service.
template <class Service>
class LoaderOf : public TableLoader {
public:
    static void Describe(Engine::Type<LoaderOf>& type) {
        type.template Extends<TableLoader>().Inject(&LoaderOf::Inject);
    }

    void Inject(Service& service) { manager = &service; }

protected:
    using TableLoader::TableLoader;
};

}  // namespace Orvik::Localization
