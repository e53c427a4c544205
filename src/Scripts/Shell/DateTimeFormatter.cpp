/*
 * Formats the clock's present time with the month first for English and the day first for any
 * other language.
 */
#include "Scripts/Shell/DateTimeFormatter.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Unicode/Culture.h"

using namespace Engine;

void DateTimeFormatter::Describe(Type<DateTimeFormatter>& type) {
    type.Method("GetCurrentDateTime", &DateTimeFormatter::GetCurrentDateTime);
}

std::string DateTimeFormatter::GetCurrentDateTime() const {
    // Only the exact code "en" counts as English.
    const bool isEnglish = Port<Device>().Language() == "en";
    return Unicode::FormatDate(Port<Clock>().Now(), isEnglish ? "MMM dd - HH:mm" : "dd MMM - HH:mm");
}
