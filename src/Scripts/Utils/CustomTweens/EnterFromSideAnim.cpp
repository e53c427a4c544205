/*
 * Shifts the object aside, waits, then tweens its local x back.
 */
#include "Scripts/Utils/CustomTweens/EnterFromSideAnim.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void EnterFromSideAnim::Describe(Type<EnterFromSideAnim>& type) {
    type.Field("delayInSeconds", &EnterFromSideAnim::delayInSeconds)
        .Field("animTime", &EnterFromSideAnim::animTime)
        .Field("deltaX", &EnterFromSideAnim::deltaX);
}

Routine EnterFromSideAnim::Enter() {
    const Vec3 place = GetTransform().LocalPosition();
    finalPosX = place.x;
    // Done before the wait, so the object does not sit in its place meanwhile; an x of 100 with
    // the default `deltaX` becomes -700.
    GetTransform().SetLocalPosition(place - Vec3(deltaX, 0, 0));
    co_await Seconds(delayInSeconds);
    Tweens::MoveLocalX(GetTransform(), finalPosX, animTime);
}
