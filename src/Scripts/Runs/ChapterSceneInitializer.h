#pragma once

#include "Engine/Engine.h"

class BoardManager;

// How the saved chapter opens: its first pieces, and where the pawn stands.
class ChapterSceneInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterSceneInitializer>& type);

    void Init();
    const std::string& GetInitialCard() const { return initialCard; }

    Ref<SceneObject> player;
    Ref<SceneObject> pawn;
    Ref<BoardManager> boardManager;
    std::string initialCard;
    int currentRun = 1;
    int currentChapter = 1;
};
