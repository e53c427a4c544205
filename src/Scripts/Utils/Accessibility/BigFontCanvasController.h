#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Engine {
class Image;
class LegacyText;
class Slider;
}  // namespace Engine

// The big-font reader: a title and a scrolling text whose size and colours the player chooses.
class BigFontCanvasController : public Engine::Component {
public:
    static void Describe(Engine::Type<BigFontCanvasController>& type);

    // These also work on the template, which never starts.
    void SetTitleText(const std::string& title) const;
    void SetBodyText(const std::string& body) const;
    void RefreshScrollviewContentHeight() const;

    void OnSizeFontSliderChange() const;
    void OnInvertColorButtonClick();
    void OnCloseButtonClick() const;

    Ref<SceneObject> bigFontCanvas;
    Ref<Engine::Slider> sizeFontSlider;
    Ref<Engine::Image> bgPanel;
    Ref<SceneObject> titleObj;
    Ref<SceneObject> bodyObj;
    // Not shown: the labels hold the texts.
    std::string titleTxt;
    std::string bodyTxt;
    Ref<SceneObject> viewportContent;

protected:
    void OnStart() override;

private:
    Ref<Engine::LegacyText> titleTextComponent;
    Ref<Engine::LegacyText> bodyTextComponent;
    bool colorIsInverted = false;
};
