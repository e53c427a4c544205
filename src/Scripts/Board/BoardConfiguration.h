#pragma once

#include "Engine/Engine.h"

// The layout of one chapter: a card-type string for every cell, row after row.
class BoardConfiguration : public Engine::Asset {
public:
    static constexpr Engine::AssetFiles Files{"boards", ".yaml"};
    static void Describe(Engine::Type<BoardConfiguration>& type) {
        type.Field("rows", &BoardConfiguration::rows)
            .Field("columns", &BoardConfiguration::columns)
            .Field("cardTypes", &BoardConfiguration::cardTypes);
    }
    // Every file of the folder is loaded with the run scene, so one that cannot be read must not cost the others: it
    // loads as a layout that holds its fault, which has been logged, and which no chapter is laid out by.
    static std::shared_ptr<BoardConfiguration> Load(Engine::AssetLibrary& assets, const std::string& name);

    int rows = 9;
    int columns = 9;
    std::vector<std::string> cardTypes;

    // Where it was read from, for messages; empty for one written in place.
    std::string path;
    // Why it could not be read; empty when it was.
    std::string fault;
};
