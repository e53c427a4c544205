/*
 * Draws single interface objects and checks the vertices, sizes, line breaks and logged errors
 * that come of it. Most tests place their object with Show in a box of 400 by 200 at the screen's
 * corner, so that expected positions are plain numbers, and read the result through Drawn or
 * DrawnArea. Drawing goes into a new frame each time, so a test can change a field and draw again.
 * The tests of world canvases and fonts load scenes or catalogues of their own, and the one that
 * bounds memory runs in a child process.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/HostileText.h"
#include "Support/Memory.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// One object of 400 x 200 units whose bottom left corner is that of the screen.
class CanvasDrawingTest : public WorldTest {
public:
    static constexpr Vec2 LabelSize{400, 200};

    template <class T>
    T& Show(const std::string& components) {
        // The components are pasted into a YAML mapping, so they must be entries such as "Image:
        // {}". The parent carries a CanvasGroup for the tests that fade it. Take the returned
        // reference anew after each call, as it belongs to the scene just loaded.
        LoadYaml("- {name: Screen, template: ui/Screen, CanvasGroup: {}, children: [{name: It, " + components +
                 ", RectTransform: {anchor: bottomLeft, pivot: 0, size: [400, 200]}}]}");
        return Get<T>("It");
    }

    std::vector<Vertex> Drawn() {
        Frame frame;
        Get<Canvas>("Screen").Draw(frame);
        return frame.LayerAt(0).list.Vertices();
    }

    Rect DrawnArea() {
        // The bounds start inside out and close in on the vertices. If nothing is drawn they stay
        // so and give a negative size, so callers need something visible.
        Vec2 min(1e9f);
        Vec2 max(-1e9f);
        for (const Vertex& vertex : Drawn()) {
            min = glm::min(min, Vec2(vertex.position));
            max = glm::max(max, Vec2(vertex.position));
        }
        return {min, max - min};
    }

    static const Typeface& Lora() { return Assets().Load<Font>("Lora")->Face(false); }
};

TEST_F(CanvasDrawingTest, AnImageCoversWhatItsFillAndAspectLeave) {
    // A quarter filled from the right is 0.25 * 400 = 100 wide and starts at 300. An amount of 7
    // counts as full. A radial quarter covers the upper right quarter of the box. The square icon
    // takes the height of 200 and stays at the left.
    const std::pair<std::string, Rect> cases[] = {
        {"Image: {}", {{0, 0}, {400, 200}}},
        {"Image: {fill: right, fillAmount: 0.25}", {{300, 0}, {100, 200}}},
        {"Image: {fill: bottom, fillAmount: 7}", {{0, 0}, {400, 200}}},
        {"Image: {fill: radial, fillAmount: 0.25}", {{200, 100}, {200, 100}}},
        {"Image: {sprite: ui/icon_plus, keepAspect: true}", {{0, 0}, {200, 200}}},
        {"Image: {sprite: ui/panel, fill: left, fillAmount: 0.1}", {{0, 0}, {40, 200}}},
    };
    for (const auto& [components, area] : cases) {
        Show<Image>(components);
        EXPECT_THAT(DrawnArea().min, IsNear(area.min)) << components;
        EXPECT_THAT(DrawnArea().size, IsNear(area.size)) << components;
    }
}

TEST_F(CanvasDrawingTest, NineSlicingKeepsTheBorderAndSkipsAnEmptyCentre) {
    const Vec4 border = Show<Image>("Image: {sprite: ui/highlight}").sprite->border;
    std::set<float> columns;
    for (const Vertex& vertex : Drawn()) columns.insert(vertex.position.x);
    // Four columns of vertices make three columns of cells: the border keeps its own width on both
    // sides, and only the middle stretches.
    EXPECT_THAT(columns, testing::ElementsAre(0, border[0], 400 - border[2], 400));
    // Nine cells without the centre are 8, each of two triangles with 6 vertices.
    EXPECT_EQ(Drawn().size(), 8u * 6);
}

TEST_F(CanvasDrawingTest, AGroupFadesItsGraphicsAndHidesThemAtZero) {
    Show<Image>("Image: {color: [1, 0, 0, 0.5]}");
    Get<CanvasGroup>("Screen").alpha = 0.5f;
    // The two alphas are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Drawn().at(0).color, (Color{1, 0, 0, 0.25f}));
    Get<CanvasGroup>("Screen").alpha = 0;
    // At zero nothing is put in the list, rather than vertices that cannot be seen.
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasDrawingTest, LinesBreakAtSpacesDashesAndLineFeeds) {
    // A hair narrower than the whole of "nonna-nonna", so these eleven glyphs just fail to fit on
    // one line.
    const float width = TextLayout(Lora(), "nonna-nonna").Break(100).width - 0.1f;
    const struct {
        std::string text;
        std::vector<std::size_t> glyphsInLines;
        bool brokeWord = false;
    } cases[] = {
        {"", {}},
        {"nonna  nonna è", {5, 7}},
        {"nonna-nonna", {6, 5}},
        {"nonna -100000", {5, 7}},
        {"a\r\n\nb\n", {1, 0, 1, 0}},
        {"nonnanonnanonna", {10, 5}, true},
        {"a\xFF", {2}},
    };
    // Spaces at a break belong to neither line, so the second line of "nonna  nonna è" has 7
    // glyphs. A dash stays at the end of its line, but a minus before a number stays with the
    // number. A carriage return with its line feed is one break, and a final line feed opens an
    // empty line. An invalid byte still gets a glyph.
    for (const auto& [text, glyphsInLines, brokeWord] : cases) {
        const TextLayout::Lines result = TextLayout(Lora(), text).Break(width);
        std::vector<std::size_t> counts;
        for (const TextLayout::Line& line : result.lines) counts.push_back(line.end - line.first);
        EXPECT_EQ(counts, glyphsInLines) << text;
        EXPECT_EQ(result.brokeWord, brokeWord) << text;
    }
}

TEST_F(CanvasDrawingTest, ThePreferredSizeFollowsEveryChange) {
    auto& label = Show<Label>("LegacyText: {text: Cappuccetto, font: Lora-Regular, fontSize: 40}");
    const float width = label.PreferredWidth();
    const float lineHeight = label.PreferredHeight();
    label.bold = true;
    EXPECT_GT(label.PreferredWidth(), width);
    label.bold = false;
    label.fontSize = 20;
    // Half the font size gives half the width, so neither the bold face nor the earlier size is
    // left in what was measured.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width / 2);

    label.fontSize = 40;
    label.text = "Cappuccetto Cappuccetto";
    label.lineSpacing = 1.5f;
    // The text takes two lines in a box 400 wide. The first counts once and the second 1.5 times,
    // which makes 2.5 line heights.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), lineHeight * 2.5f);
    // A box of exactly the preferred width and one line high must hold the text, without rounding
    // pushing a word to the next line. The bold font below is wider and no longer fits the same
    // box.
    label.GetRectTransform().SetSize({label.PreferredWidth(), lineHeight});
    EXPECT_FALSE(label.IsClipped());
    label.font = Assets().Load<Font>("Lora-Bold");
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(CanvasDrawingTest, ATextShrinksUntilItFitsButNotBelowItsLeastSize) {
    auto& label = Show<Label>("MeshText: {text: Precipitevolissimevolmente, fontSize: 80, minFontSize: 20}");
    EXPECT_TRUE(label.IsClipped());
    label.shrinkToFit = true;
    EXPECT_FALSE(label.IsClipped());
    // The lower bound shows that the text shrinks no further than it must, and the upper one
    // leaves 4 units for ink that reaches over the edge.
    EXPECT_THAT(DrawnArea().size.x, testing::AllOf(testing::Gt(360), testing::Le(404)));

    label.text = std::string(2000, 'm');
    EXPECT_TRUE(label.IsClipped());
    // When even the least size is too large, the text stays at that size and is clipped.
    EXPECT_EQ(label.ShownFontSize(), 20);
}

TEST_F(CanvasDrawingTest, EachAlignmentPutsTheTextInItsPlace) {
    const std::pair<std::string, Vec2> cases[] = {
        {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
        {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}},
    };
    for (const auto& [name, share] : cases) {
        Show<Label>("MeshText: {text: HH, fontSize: 20, alignment: " + name + "}");
        const Rect ink = DrawnArea();
        // The share picks the same point in the ink as in the box. For topRight that is the ink's
        // upper right corner, expected at (400, 200); for center it is the middle, at (200, 100).
        // The 6 units allow for the space around a letter's ink.
        EXPECT_THAT(ink.min + ink.size * share, IsNear(Vec2(400, 200) * share, 6)) << name;
    }
}

TEST_F(CanvasDrawingTest, GlyphsLieOnWholePixelsAndAPulseAddsFewToTheAtlas) {
    world->screenSize = {707, 1257};
    auto& label = Show<Label>("MeshText: {text: Lupo}");
    for (const Vertex& vertex : Drawn()) EXPECT_THAT(vertex.position, IsNear(glm::round(vertex.position), 0.01f));

    // Read after the first draw, so the glyphs of the text at rest are already in it.
    const std::size_t atRest = GlyphAtlas::Current().GlyphCount();
    for (float scale = 1; scale < 1.2f; scale += 0.002f) {
        label.GetTransform().SetLocalScale(Vec3(scale));
        Drawn();
    }
    // About a hundred scales were drawn. A new set of glyphs for each would hold far more than
    // three times the first count.
    EXPECT_LE(GlyphAtlas::Current().GlyphCount(), 3 * atRest);
}

// Texts far longer than any of the game, as one word and as many, in two-byte letters.
std::string LongText(std::size_t bytes, bool asWords) {
    const std::string piece = asWords ? "C'era così una volta " : "èa";
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    // Only whole pieces are added, so no letter is cut and the result may be a little shorter than
    // asked: 10 bytes of the unbroken piece, which has 3, give 9.
    return text;
}

// What shows of a long text is what shows of its start: lines that run off the screen are neither drawn nor set.
// Within the screen, and no farther from its box than a line and the reach of a glyph's ink.
TEST_F(CanvasDrawingTest, ALongTextIsDrawnAsItsStartAndOnlyWhereItsLabelShowsIt) {
    const Rect screen{Vec2(0), world->screenSize};
    const auto corners = [](const std::vector<Vertex>& vertices) {
        std::vector<Vec3> positions;
        for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
        return positions;
    };
    for (const bool asWords : {false, true}) {
        // Eight times what a label sets, so most of the text has to be left out.
        const std::string text = LongText(TextBlock::MostBytesSet * 8, asWords);
        for (const std::string settings : {"wrap: true", "wrap: false", "shrinkToFit: true, minFontSize: 30"}) {
            for (const std::string alignment : {"topLeft", "center", "bottomRight"}) {
                auto& label = Show<Label>("MeshText: {fontSize: 44, " + settings + ", alignment: " + alignment + "}");
                label.text = text;
                const std::vector<Vertex> drawn = Drawn();
                EXPECT_TRUE(label.IsClipped()) << settings << ", " << alignment;
                EXPECT_FALSE(drawn.empty()) << settings << ", " << alignment;
                // Covers a line and the ink around it: at a font size of 44 this is 132 units on
                // each side of the box.
                const float around = 3 * label.ShownFontSize();
                const Rect reach =
                    Intersection({screen.min - 100.f, screen.size + 200.f}, {Vec2(-around), LabelSize + 2.f * around});
                for (const Vertex& vertex : drawn) {
                    ASSERT_TRUE(reach.Contains(Vec2(vertex.position)))
                        << settings << ", " << alignment << ": " << vertex.position.x << ", " << vertex.position.y;
                }
                // With the other alignments the place of the first line depends on how much text
                // follows, so a shorter text would be drawn elsewhere.
                if (alignment != "topLeft") continue;
                const float fontSize = label.ShownFontSize();
                // In the unbroken text 4096 is 1365 * 3 + 1, so the cut falls inside a two-byte
                // letter. That end has to lie beyond what is drawn, or the comparison below would
                // differ.
                label.text = text.substr(0, 4096);
                EXPECT_EQ(label.ShownFontSize(), fontSize) << settings;
                EXPECT_EQ(corners(Drawn()), corners(drawn)) << settings;
            }
        }
    }
}

// A text that is cut sticks out of its label even where its start would fit.
TEST_F(CanvasDrawingTest, ATextAsLongAsIsSetMayFitAndOneCharacterMoreNever) {
    auto& label = Show<Label>("MeshText: {fontSize: 1}");
    // Each piece has two bytes, so this comes to the limit and not past it. The tiny font makes
    // sure that the box has room for all of it.
    label.text = Repeated("i ", TextBlock::MostBytesSet / 2);
    EXPECT_FALSE(label.IsClipped());
    label.text += "è";
    // The text would still have room, so only the cut at the limit can make it count as clipped.
    EXPECT_TRUE(label.IsClipped());
}

using LongTextDeathTest = CanvasDrawingTest;

// The longest text that a table may hold, as one word and as many, shown in each way a label has: it cost 1.7 GiB.
TEST_F(LongTextDeathTest, TheLongestTextOfATableCostsAFewMiBInAnyLabel) {
    // Stays 256 KiB below the most that a text asset may hold.
    const std::size_t bytes = Engine::TextAsset::MaxBytes - 256 * 1024;
    const std::string texts[] = {LongText(bytes, false), LongText(bytes, true)};
    auto& label = Show<Label>("MeshText: {}");
    // One draw before the limit is set, so that what the first draw loads is not counted as
    // growth.
    Drawn();
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    // The statement runs in a child process, so the limit does not bind the other tests. Going
    // over 64 MiB ends the child before it reaches its exit with 0, and the test fails.
    EXPECT_EXIT(
        {
            LimitGrowthTo(std::size_t{64} << 20);
            for (const std::string& text : texts) {
                // Wrapping and shrinking are tried in all four combinations for both texts, each
                // drawn with an outline and measured as well.
                for (const bool wrap : {true, false}) {
                    for (const bool shrink : {true, false}) {
                        label.text = text;
                        label.wrap = wrap;
                        label.shrinkToFit = shrink;
                        label.outline = Black;
                        Drawn();
                        label.PreferredWidth();
                        label.PreferredHeight();
                    }
                }
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(CanvasDrawingTest, ACanvasInTheWorldKeepsItsPlaceAndTakesNoPress) {
    LoadYaml(R"(
- {name: Eye, Camera: {}}
- {name: Badge, RectTransform: {position: [0, 0, 10], scale: 0.01}, Canvas: {worldSpace: true}, Image: {}}
)");
    Step();
    Frame frame;
    // A canvas in the world is drawn as the camera sees it, so the frame has to begin with one.
    frame.Begin(Camera::Main().Get(), nullptr);
    Get<Canvas>("Badge").Draw(frame);
    EXPECT_FALSE(frame.LayerAt(0).isOnScreen);
    // The position stays in world units: half of a 100-unit box at scale 0.01 is 0.5 on either
    // side of the middle, at depth 10.
    EXPECT_THAT(frame.LayerAt(0).list.Vertices().at(0).position, IsNear(Vec3(-0.5f, -0.5f, 10)));
    EXPECT_FALSE(Ui::TopmostAt({0.1f, 0.1f}));
}

TEST_F(CanvasDrawingTest, EveryFontOfTheCatalogueWritesItalian) {
    for (const Reader& entry : Reader(Assets().Parsed("fonts/catalogue.yaml")).Entries()) {
        for (const bool bold : {false, true}) {
            for (const ShapedGlyph& glyph : Assets().Load<Font>(entry.Key())->Face(bold).Shape("àèéìòùÈ«»’“”…–—")) {
                // Glyph 0 is what a font gives for a character that it lacks.
                EXPECT_NE(glyph.id, 0u) << entry.Key() << ", byte " << glyph.byte;
            }
        }
    }
}

TEST_F(CanvasDrawingTest, AFontThatIsNotListedIsRefused) {
    LoadYaml("- {name: A, MeshText: {font: lora}}");
    // Names are matched by case, so "lora" does not find Lora. The object is not made at all,
    // instead of being left without a font.
    EXPECT_TRUE(log.TakeError("lists no font \"lora\""));
    EXPECT_FALSE(SceneObject::Find("A"));
}

TEST_F(CanvasDrawingTest, AFontFileThatCannotBeReadIsLoggedAndAnotherOfTheGameStandsInForIt) {
    AddFile("fonts/catalogue.yaml", R"(
Torn: {file: torn.woff}
Lost: {file: lora-latin-400-normal.woff, bold: nowhere.woff}
Lora: {file: lora-latin-400-normal.woff}
)");
    // This file exists but holds no font, while nowhere.woff does not exist at all: the two cases
    // fail in different ways.
    AddFile("fonts/torn.woff", "no font");
    const struct {
        std::string_view font;
        bool bold;
        std::string_view complaint;
    } cases[] = {
        {"Torn", false,
         "A: font: fonts/torn.woff cannot be read as a font, so the font Torn is drawn in "
         "lora-latin-400-normal.woff"},
        {"Lost", true,
         "A: font: there is no file fonts/nowhere.woff, so the font Lost is drawn in "
         "lora-latin-400-normal.woff"},
    };
    for (const auto& [font, bold, complaint] : cases) {
        LoadYaml(fmt::format("- {{name: A, MeshText: {{font: {}, text: Lumenfold}}}}", font));
        EXPECT_TRUE(log.TakeError(complaint)) << font;
        // Lost has a sound regular face, so only its bold one needs a substitute; Torn needs one
        // for its regular face.
        const auto& face = Get<MeshText>("A").font->Face(bold);
        for (const ShapedGlyph& glyph : face.Shape("Lumenfold")) EXPECT_NE(glyph.id, 0u) << font;
    }

    // With no face that can be read, the file's own error stands, and the scene is refused.
    AddFile("fonts/catalogue.yaml", "Alone: {file: torn.woff}");
    // Loaded first to show that a refused scene leaves the running one in place.
    LoadYaml("[{name: Running}]");
    LoadYaml("- {name: A, MeshText: {font: Alone}}");
    EXPECT_TRUE(log.TakeError("fonts/torn.woff cannot be read as a font"));
    EXPECT_TRUE(SceneObject::Find("Running"));
}

}  // namespace
