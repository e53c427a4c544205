#pragma once

#include <optional>

#include "Engine/Engine.h"

class BoardManager;

// Pans its object with the pointer, within the board and around the cells that hold nothing to see.
class CameraDragController : public Engine::Component {
public:
    // A box of the debug outline of where the camera may go.
    struct OutlineBox {
        Engine::Bounds bounds;
        Color color;
        bool isWire = false;
    };

    static void Describe(Engine::Type<CameraDragController>& type);

    // The first one created, for as long as its object exists.
    static inline Ref<CameraDragController> Instance;

    // Where a drag toward `proposed` leaves the object.
    Vec3 ClampAndValidatePosition(Vec3 proposed) const;
    bool IsForbidden(Vec3 position) const;
    // The bounds and the forbidden cells, for an editor to draw.
    std::vector<OutlineBox> Outline() const;

    bool canDrag = true;
    // World units for a drag across the whole view.
    float dragSpeed = 1;
    Ref<BoardManager> boardManager;
    // Along world x and world z.
    Vec2 forbiddenSize{3, 2.5f};
    Color boardColor{0, 1, 1, 1};
    Color forbiddenColor{1, 0, 0, 0.4f};
    float boardLineHeight = 0.02f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // The board's own list, so that a cell it frees is free here too.
    const std::vector<Vec3>& ForbiddenPositions() const;
    bool IsInBoxOf(Vec3 cell, Vec3 position) const;

    // Where the pointer was in the previous frame, while a drag goes on.
    std::optional<Vec2> dragOrigin;
    Engine::Bounds boardBounds;
};
