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

    int rows = 9;
    int columns = 9;
    std::vector<std::string> cardTypes;
};
