/*
 * Builds one move in world space between the object's present position and a second point.
 */
#include "Scripts/Utils/CustomTweens/Animations/MoveObject.h"

#include "Engine/Tweens/Tweens.h"
#include "Scripts/Utils/CustomTweens/SizeUtils.h"

using namespace Engine;

void MoveObject::Describe(Type<MoveObject>& type) {
    type.Extends<AnimateObject>()
        .Field("deltaX", &MoveObject::deltaX)
        .Field("deltaY", &MoveObject::deltaY)
        .Field("isFrom", &MoveObject::isFrom)
        .Field("relative", &MoveObject::relative);
}

void MoveObject::Animate() {
    Transform& transform = GetTransform();
    const Vec3 place = transform.Position();
    const Vec3 delta(SizeUtils::GetSize(deltaX), SizeUtils::GetSize(deltaY), 0);
    // From x 300 with a scaled delta of -100, the other point is at 200 when relative and at -100
    // when not; `isFrom` decides whether the move starts or ends there.
    const Vec3 other = relative ? place + delta : delta;
    PlayEased(Tweens::Move(transform, isFrom ? place : other, duration).From(isFrom ? other : place));
}
