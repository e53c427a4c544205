#pragma once

#include <string>

#include "Engine/Engine.h"

// Writes the present moment briefly, as the device's culture would: "Dec 05 - 09:07", "05 dic - 09:07".
class DateTimeFormatter : public Engine::Component {
public:
    static void Describe(Engine::Type<DateTimeFormatter>& type);

    std::string GetCurrentDateTime() const;
};
