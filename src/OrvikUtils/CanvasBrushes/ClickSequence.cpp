/*
 * Tracks how far the clicks so far match `sequence`. Each listed button gets one listener, which
 * passes the button on to OnButtonClicked, and nextIndex is the position expected next. A right
 * press moves it on and schedules a reset, a wrong one sets it back to zero, and the last right
 * one raises the event.
 */
#include "OrvikUtils/CanvasBrushes/ClickSequence.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void ClickSequence::Describe(Type<ClickSequence>& type) {
    type.Field("sequence", &ClickSequence::sequence)
        .Field("secondsTimeout", &ClickSequence::secondsTimeout)
        .Field("minSecondsBeforeNext", &ClickSequence::minSecondsBeforeNext)
        .Field("alphaSequence", &ClickSequence::alphaSequence)
        .Field("log", &ClickSequence::log)
        .Field("onSequenceCompleted", &ClickSequence::onSequenceCompleted)
        .Method("OnButtonClicked", &ClickSequence::OnButtonClicked)
        .Method("ResetProgress", &ClickSequence::ResetProgress);
}

void ClickSequence::StartListeningToSequence() {
    for (const auto& button : sequence) {
        // Once for each button, however often it is listed.
        button->onClick.RemoveListeners(this);
        // The button is captured because the click brings no argument to tell which one was
        // pressed.
        button->onClick.AddListener(this, [this, button] { OnButtonClicked(button); });
    }
}

void ClickSequence::OnButtonClicked(const Ref<Button>& button) {
    // The timeout runs from the latest press, so the earlier reset is dropped first. After a wrong
    // or a final press none is left pending.
    CancelCalls("ResetProgress");
    const Ref<Button> expected = sequence.at(nextIndex);
    if (log) {
        Log::Info("{}: pressed {}, expected {} - index is {}", Object().Name(), button->Object().Name(),
                  expected->Object().Name(), nextIndex);
    }
    if (button != expected) {
        // For the sequence A, B, the presses A, A, B fail: the second A only resets, so B is
        // compared with A.
        nextIndex = 0;
    } else if (++nextIndex < sequence.size()) {
        CallLater("ResetProgress", secondsTimeout);
    } else {
        // Cleared before the event, so that a press made by a listener counts towards a new round.
        nextIndex = 0;
        onSequenceCompleted.Raise();
    }
}

void ClickSequence::ResetProgress() {
    if (log) Log::Info("{}: sequence progress reset", Object().Name());
    nextIndex = 0;
}

void ClickSequence::OnStart() {
    if (!alphaSequence) return;
    for (const auto& button : sequence) {
        for (const auto& graphic : button->Object().GetAllInChildren<Graphic>()) {
            // Only the alpha changes, so the objects stay active. Graphics that are inactive at
            // this moment keep their colour.
            if (graphic->Object().IsActiveInScene()) graphic->color.a = 0;
        }
    }
}

}  // namespace Orvik::CanvasBrushes
