#pragma once

#include "Engine/Engine.h"

// What the headers of the chapter's interface refer to without needing the definition.
namespace Engine {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Material;
class MeshText;
class Slider;
class Sprite;
class Template;
}  // namespace Engine

namespace Orvik::Localization {
class CardDeckManager;
class ChapterManager;
class UIManager;
}  // namespace Orvik::Localization

class UIFade;
class UIMainManager;
class UIPlayerManager;
