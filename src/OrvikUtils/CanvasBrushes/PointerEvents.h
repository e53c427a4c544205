#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Orvik::CanvasBrushes {

class PointerEvents;

using PointerEventsEvent = Event<Ref<PointerEvents>, Engine::PointerEvent>;

// Turns what the pointer does over its object into events that a scene can wire.
class PointerEvents final : public Engine::Component, public Engine::HoverHandler, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<PointerEvents>& type);

    void OnPointerEnter(const Engine::PointerEvent& data) override { onPointerEnter.Raise(this, data); }
    void OnPointerExit(const Engine::PointerEvent& data) override { onPointerExit.Raise(this, data); }
    void OnPointerClick(const Engine::PointerEvent& data) override { onPointerClick.Raise(this, data); }

    PointerEventsEvent onPointerEnter;
    PointerEventsEvent onPointerExit;
    PointerEventsEvent onPointerClick;
};

}  // namespace Orvik::CanvasBrushes
