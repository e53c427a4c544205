/*
 * Runs the built game and its playtest tool as separate processes and judges them by exit status,
 * printed text and stored settings. Each command goes through Shell, which fixes the folder and
 * the display variables. The tests that damage content do so in a scratch folder filled with
 * links, while the others start the programs where they were built.
 */
#include <gmock/gmock.h>

#include "Support/Paths.h"
#include "Support/ScratchFolder.h"
#include "Support/Waiting.h"

using testing::HasSubstr;

namespace {

// Runs a line of shell in the folder of the executables, with no display within reach.
Ending Shell(const std::string& line) {
    // The variables are cleared before the line runs, so a test can still choose its own SDL
    // driver in that line. WAYLAND_DISPLAY is set to a name instead of being unset, because a
    // Wayland client without the variable tries the default socket.
    const std::string command = fmt::format(
        "cd '{}' && unset DISPLAY SDL_VIDEODRIVER && export WAYLAND_DISPLAY=none && {}", BuildPath("bin"), line);
    return RunShell(Patience, command);
}

// The game laid out as it is installed, in a folder of its own, with links to the build's content: a test may take a
// file of it away or damage it.
class InstalledCopy {
public:
    InstalledCopy() {
        // With cp -s the content consists of links, so removing a file takes away the link and
        // leaves the build's file alone. Writing through a link would change the build's file,
        // which is why a case that damages a scene removes it first and then creates a new one.
        Shell(fmt::format(
            "mkdir -p '{0}/bin' '{1}' && cp lumenfold liblumenfold-*.so '{0}/bin' && cp -rs '{2}/.' '{3}/.' '{1}'",
            folder.path.string(), Content(), BuildPath("source-content"), BuildPath("content")));
    }

    // Where the game finds its content, as it names that folder.
    std::string Content() const { return (std::filesystem::canonical(folder.path) / "share/lumenfold").string(); }

    // Plays it to its end, or until the deadline.
    Ending Run(const std::string& change) const {
        // The change and the game are joined by &&, so a change that fails keeps the game from
        // starting. Errors are merged into the output, where the tests look for them.
        return Shell(fmt::format("{} && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}' --settings '{}' 2>&1",
                                 change, (folder / "bin/lumenfold").string(), (folder / "settings").string()));
    }

    ScratchFolder folder;
};

TEST(ProgramsTest, AGameThatCannotGoOnEndsWithTheErrorThatNamesTheFile) {
    const struct {
        std::string change;
        std::string complaint;
    } cases[] = {
        // Past the splash there is no scene to go back to.
        {"rm {0}/scenes/MainMenu.yaml && echo '- [' >{0}/scenes/MainMenu.yaml",
         "error: cannot load the scene \"MainMenu\": scenes/MainMenu.yaml:"},
        {"rm {0}/text/cards_it.tsv", "there is no file text/cards_it.tsv"},
        {"rm -r {0}", "error: the game's content is missing: there is no file scenes/Application.yaml in {0}, "},
    };
    for (const auto& [change, complaint] : cases) {
        // A new copy for each case, since the case before has damaged its own.
        const InstalledCopy copy;
        const std::string content = copy.Content();
        // Both texts of a case are patterns in which {0} stands for the content folder. They are
        // known only at run time, hence fmt::runtime.
        const Ending ending = copy.Run(fmt::format(fmt::runtime(change), content));
        EXPECT_EQ(ending.status, 1) << change;
        EXPECT_THAT(ending.output, HasSubstr(fmt::format(fmt::runtime(complaint), content))) << ending.output;
    }
}

// The tool alone in a folder, with all of the content given to it.
TEST(ProgramsTest, ThePlaytestToolPlaysContentThatItIsGivenAndEndsWhereTheGameWould) {
    const ScratchFolder folder;
    const std::string content = (folder.path / "content").string();
    Shell(
        fmt::format("mkdir -p '{0}/bin' && cp lumenfold-playtest liblumenfold-*.so '{0}/bin' && mkdir '{1}' && "
                    "cp -rs '{2}/.' '{3}/.' '{1}'",
                    folder.path.string(), content, BuildPath("source-content"), BuildPath("content")));
    const auto play = [&](const std::string& commands) {
        return Shell(fmt::format("printf '{}' | '{}/bin/lumenfold-playtest' --content '{}' 2>&1", commands,
                                 folder.path.string(), content));
    };
    // Played with whole content first: the same wait reaches the menu here, so the broken scene is
    // what makes the second play differ.
    const Ending menu = play("wait 8\nget MainMenuSceneManager.newGameButton\n");
    EXPECT_EQ(menu.status, 0) << menu.output;
    EXPECT_THAT(menu.output, testing::EndsWith("{\"ok\": true}\n{\"ok\": true, \"value\": true}\n"));

    Shell(fmt::format("rm '{0}/scenes/MainMenu.yaml' && echo '- [' >'{0}/scenes/MainMenu.yaml'", content));
    const Ending stranded = play("wait 8\nstate\nstate\n");
    EXPECT_EQ(stranded.status, 1);
    EXPECT_THAT(stranded.output, HasSubstr("error: cannot load the scene \"MainMenu\": scenes/MainMenu.yaml:"));
    EXPECT_THAT(stranded.output,
                HasSubstr("\n{\"ok\": false, \"error\": \"the game cannot go on without the scene \\\"MainMenu\\\", "
                          "and ends\"}\n"));
    // Two state commands still stand in the input after the game has ended, and no answer with a
    // "time" may come out for them.
    EXPECT_THAT(stranded.output, testing::Not(HasSubstr("\"time\"")));
}

TEST(ProgramsTest, AWrongOptionGetsTheUsageAndFails) {
    for (const std::string line :
         {"./lumenfold --colour", "./lumenfold --size 0x5", "./lumenfold --size 540", "./lumenfold --big-font=yes",
          "./lumenfold --speech-service file:///etc", "./lumenfold --speech-service http://:8731",
          "./lumenfold-playtest --language fr", "./lumenfold-playtest --set Run"}) {
        // The empty input lets the playtest tool come to an end even if it were to accept the
        // options.
        const Ending ending = Shell(line + " 2>&1 </dev/null");
        EXPECT_GT(ending.status, 0) << line;
        EXPECT_THAT(ending.output, HasSubstr("Usage:")) << line;
    }
}

TEST(ProgramsTest, WithoutADisplayTheGameSaysSoInOneLine) {
    const Ending ending = Shell("SDL_VIDEODRIVER=x11 ./lumenfold 2>&1");
    EXPECT_EQ(ending.status, 1);
    // MatchesRegex compares the whole output, so a second line or a word ahead of the error fails
    // the test.
    EXPECT_THAT(ending.output, testing::MatchesRegex("error: there is no display[^\n]*\n"));
}

TEST(ProgramsTest, AccessibilitySwitchesAreStoredUntilTheyAreGivenAgain) {
    const ScratchFolder folder;
    // The missing scene ends the game once it has started.
    const std::string game =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./lumenfold 2>&1 --scene Nowhere --settings '{}' ",
                    (folder / "settings").string());
    // Both runs share one settings file. The second leaves out the dyslexic font, reading aloud
    // and the service, which have to keep their values, while the big font goes from 1 to 0.
    Shell(game + "--big-font=on --dyslexic-font=on --read-aloud=on --speech-service HTTPS://speech.example");
    Shell(game + "--big-font=off --high-contrast=on");
    EXPECT_EQ(folder.Read("settings"), R"("SpeechService" = "https://speech.example"
"UseBigFont" = 0
"UseDyslexicFont" = 1
"UseHighContrast" = 1
"UseTextToSpeech" = 1
)");
}

TEST(ProgramsTest, ThePlaytestToolAnswersEveryLineAndFailsWhenACommandDid) {
    const std::string tool =
        fmt::format("./lumenfold-playtest --content '{}' --scene Showcase --set A=7 --set B=7b=c 2>/dev/null",
                    SourcePath("tests/Fixtures"));
    // In the raw string \n reaches printf as two characters, and printf makes the line end. The
    // blank line gets no answer, and the last command counts without a line end. The value of B
    // shows that just the first = separates name and value.
    const Ending good = Shell(R"(printf 'setting A\n\nsetting B' | )" + tool);
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, "{\"ok\": true, \"value\": 7}\n{\"ok\": true, \"value\": \"7b=c\"}\n");

    // A command that fails does not end the session: the wait after it is still answered, and the
    // failure shows in the exit status.
    const Ending bad = Shell(R"(printf 'jump\nwait 0\n' | )" + tool);
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.output, testing::EndsWith("}\n{\"ok\": true}\n"));
}

}  // namespace
