#pragma once

#include "Support/WorldTest.h"

// Loads the application, then a page of one line, "Line", beside the reading aids, whose "ReadAloud" button reads it.
inline void ShowReadAloudPage(WorldTest& test) {
    Engine::Scenes().LoadKept("Application");
    test.LoadYaml(R"(
- name: Page
  template: ui/Screen
  children:
    - {name: Line, template: ui/BodyText}
    - name: Aids
      template: ui/ReadingAids
      overrides: {ReadAloud: {TextToSpeechButtonController: {meshText: $Line}}}
)");
    test.Step();
}
