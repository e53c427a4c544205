#pragma once

#include "Engine/Engine.h"
#include "Engine/Scenes/Template.h"
#include "Support/WorldTest.h"

// A component that writes down what happens to it, and has a field of each kind.
class Probe : public Engine::Component {
public:
    struct Record {
        static void Describe(Engine::Type<Record>& type) {
            type.Field("number", &Record::number).Field("object", &Record::object);
        }

        int number = 0;
        Ref<SceneObject> object;
    };

    struct Journal {
        std::vector<std::string> lines;
    };

    static void Describe(Engine::Type<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("color", &Probe::color)
            .Field("other", &Probe::other)
            .Field("records", &Probe::records)
            .Field("pattern", &Probe::pattern)
            .Field("onCreate", &Probe::onCreate)
            .Field("onText", &Probe::onText)
            .Method("Note", &Probe::Note)
            .Method("Ping", &Probe::Ping)
            .Inject(&Probe::Inject);
    }

    void Inject(Journal& shared) {
        journal = &shared;
        Note("inject");
    }
    void Note(const std::string& what) { journal->lines.push_back(Object().Name() + " " + what); }
    void Ping() { Note("ping"); }

    int number = 0;
    Color color;
    Ref<Probe> other;
    std::vector<Record> records;
    std::shared_ptr<Engine::Template> pattern;
    Event<> onCreate;
    Event<std::string> onText;

protected:
    void OnCreate() override {
        Note("create");
        onCreate.Raise();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    Journal* journal = nullptr;
};

class EarlyProbe : public Probe {};

class ProbeTest : public WorldTest {
public:
    ProbeTest() {
        types.Add<Probe, EarlyProbe>();
        types.SetStepOrder({"EarlyProbe"});
        world->Container().Bind<Probe::Journal>(journal);
    }

    // What has happened since the last call.
    std::vector<std::string> Happened() { return std::exchange(journal->lines, {}); }

private:
    std::shared_ptr<Probe::Journal> journal = std::make_shared<Probe::Journal>();
};
