// The canvas: its scale for a reference resolution, where rectangles land for their anchors and
// pivots, hit testing, drawing order and visibility, and text layout, best fit and caching.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CaseName.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Checks the canvas from geometry to pixels: how units scale to the screen, where anchored
// rectangles land, what is drawn over what, and how text is broken, sized and cached. Geometry
// tests build a scene, set the screen size and read the resulting rectangles without drawing.
// Drawing tests pass the scene to a software renderer, then read back pixels, font sizes or the
// upload count. The screen size is global, so this guard sets it for one test and puts the usual
// 720 x 1280 back at the end; it is created before the scene that depends on it.
struct ScreenSize {
    ScreenSize(int w, int h) { Screen::SetSize(w, h); }
    ~ScreenSize() { Screen::SetSize(720, 1280); }
};

// No scaler is attached, so one canvas unit is one pixel, which the expected rectangles below rely
// on.
GameObject& MakeCanvas(Scene& scene, int sortingOrder = 0) {
    auto& o = scene.CreateObject("canvas");
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

RectTransform& MakeElement(Scene& scene, GameObject& parent, const std::string& name = "element") {
    return scene.CreateObject(name, &parent).AddComponent<RectTransform>();
}

// A thousandth of a pixel leaves room for float rounding in the scaled and rotated cases.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
}

// Software drawing into a small surface, with the real fonts.
class Surface {
public:
    // The software renderer draws into the surface's memory, so no window or graphics card is
    // needed. Each object is built on the one before it.
    Surface(int w, int h) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _context = std::make_unique<DrawContext>(_renderer);
        _painter = std::make_unique<CanvasPainter>(*_context, _fonts);
    }
    // Tears down in reverse order. The painter refers to the context and the context to the
    // renderer, so both have to go while the renderer still exists, and the renderer before the
    // surface it draws into.
    ~Surface() {
        _painter.reset();
        _context.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    void Draw(Scene& scene) {
        // Starting from black means that a pixel reading 0 was covered by nothing.
        _context->Clear({0, 0, 0, 1});
        _canvas.Draw(scene, *_painter);
    }
    // Reads one pixel, with y counted from the top, and drops the alpha byte so that the result
    // compares with a plain 0xRRGGBB value.
    Uint32 At(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }
    CanvasPainter& Painter() { return *_painter; }
    DrawContext& Context() { return *_context; }

private:
    FontCache _fonts;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<DrawContext> _context;
    std::unique_ptr<CanvasPainter> _painter;
    CanvasRenderer _canvas;
};
}  // namespace

// A match of 0 follows the width, 1 the height, and values between them blend the two.
struct ScaleCase {
    Vec2 screen, reference;
    float match, factor;
    // GoogleTest finds this by argument-dependent lookup and uses it in place of a dump of the
    // bytes.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) {
        *os << c.screen.x << "x" << c.screen.y << " for " << c.reference.x << "x" << c.reference.y << " match " << c.match;
    }
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, FollowsTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    // The bare formula is checked first, then the same factor through the component and through
    // the size of a real element, so a failure shows which step went wrong.
    EXPECT_NEAR(CanvasScaler::MatchScale(c.screen, c.reference, c.match), c.factor, 1e-4);

    ScreenSize screen(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Scene scene;
    auto& canvas = MakeCanvas(scene);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), c.factor, 1e-4);
    // An element of reference size fills that many pixels.
    auto& e = MakeElement(scene, canvas);
    e.sizeDelta = {100, 100};
    EXPECT_NEAR(e.ScreenRect().width, 100 * c.factor, 1e-2);
}

// For 2160 x 1920 against 1080 x 1920 the width ratio is 2 and the height ratio 1. Half way gives
// sqrt(2 * 1) = 1.414, not 1.5, because the blend is between logarithms. That is also why a screen
// turned on its side comes out at exactly 1: its ratios 1.7778 and 0.5625 are inverses of each
// other.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{1080, 1920}, {1080, 1920}, 0, 1},
                                           ScaleCase{{540, 960}, {1080, 1920}, 0.5f, 0.5f},
                                           ScaleCase{{2160, 1920}, {1080, 1920}, 0, 2},
                                           ScaleCase{{2160, 1920}, {1080, 1920}, 1, 1},
                                           ScaleCase{{2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.0f)},
                                           ScaleCase{{1920, 1080}, {1080, 1920}, 0.5f, 1},
                                           ScaleCase{{1920, 1080}, {1080, 1920}, 1, 0.5625f}),
                         testcase::ReadableName());

// Anchors, pivot and position count upwards from the bottom left, while the expected rectangle
// counts down from the top left, so each vertical value has to be flipped against the height of
// 2000.
struct AnchorCase {
    const char* why;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;  // top left corner and size in pixels on a 1000 x 2000 screen
    friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.why; }
};

class RectTransformTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
    const AnchorCase& c = GetParam();
    ScreenSize screen(1000, 2000);
    Scene scene;
    auto& e = MakeElement(scene, MakeCanvas(scene));
    e.anchorMin = c.anchorMin;
    e.anchorMax = c.anchorMax;
    e.pivot = c.pivot;
    e.anchoredPosition = c.anchoredPosition;
    e.sizeDelta = c.sizeDelta;
    SCOPED_TRACE(c.why);
    ExpectRect(e.ScreenRect(), c.screen);
}

// In the stretched case the size is the parent's plus sizeDelta: 1000 - 100 = 900 by 2000 - 200 =
// 1800. The centre lies at (500 + 10, 1000 + 20), so the left edge is 510 - 450 = 60 and the upper
// edge 1020 + 900 = 1920 from the bottom, which is 80 from the top. In the corner case the pivot
// sits at (990, 1980), giving a left edge of 790 and a top of 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformTest,
    ::testing::Values(
        AnchorCase{"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 950, 200, 100}},
        AnchorCase{"top right corner, pivot in the corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {790, 20, 200, 100}},
        AnchorCase{"bottom left, pivot centred", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}, {75, 1875, 50, 50}},
        AnchorCase{"stretched over the parent with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-100, -200}, {60, 80, 900, 1800}},
        AnchorCase{"top bar stretched in width", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160}, {0, 0, 1000, 160}},
        AnchorCase{"right half, pivot left", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {500, 0, 500, 2000}}),
                         testcase::ReadableName());

TEST(RectTransformNestingTest, AChildFollowsItsParentsRectScaleAndRotation) {
    ScreenSize screen(1000, 2000);
    Scene scene;
    auto& canvas = MakeCanvas(scene);
    auto& parent = MakeElement(scene, canvas, "parent");
    parent.anchorMin = parent.anchorMax = {0, 0};
    parent.pivot = {0, 0};
    parent.anchoredPosition = {100, 100};
    parent.sizeDelta = {400, 200};
    auto& child = MakeElement(scene, parent.Object(), "child");
    child.anchorMin = {0.5f, 0};
    child.anchorMax = {1, 1};
    child.sizeDelta = {0, 0};
    // The parent covers x 100 to 500 and, from the bottom, y 100 to 300. The child takes its right
    // half, so x starts at 300 and the top is 2000 - 300 = 1700.
    ExpectRect(child.ScreenRect(), {300, 1700, 200, 200});

    parent.Object().SetLocalScale({2, 2, 1});  // about the parent's pivot, its bottom left
    // Measured from the pivot (100, 100) the child spans 200 to 400 across and 0 to 200 up.
    // Doubled, that is 400 to 800 and 0 to 400, so x starts at 500 and the top is 2000 - 500 =
    // 1500.
    ExpectRect(child.ScreenRect(), {500, 1500, 400, 400});

    parent.Object().SetLocalScale({1, 1, 1});
    parent.Object().SetLocalEulerAngles({0, 0, 90});  // a quarter turn left about (100, 100)
    // The turn maps an offset (x, y) to (-y, x): the child now spans -200 to 0 across and 200 to
    // 400 up from the pivot. The rectangle may reach past the screen's left edge.
    ExpectRect(child.ScreenRect(), {-100, 1500, 200, 200});
    EXPECT_TRUE(child.ContainsScreenPoint({0, 1600}));
    EXPECT_FALSE(child.ContainsScreenPoint({400, 1800}));  // where it was before the turn
}

TEST(CanvasDrawTest, CanvasesDrawBySortOrderAndHiddenGraphicsNotAtAll) {
    ScreenSize screen(100, 100);
    Scene scene;
    // The canvas that belongs on top is created first, so drawing in creation order would fail the
    // test.
    auto& top = MakeCanvas(scene, 5);
    auto& bottom = MakeCanvas(scene, 0);
    auto& red = MakeElement(scene, top);
    red.Stretch();
    red.Object().AddComponent<Image>().color = {1, 0, 0, 1};
    auto& blue = MakeElement(scene, bottom);
    blue.Stretch();
    blue.Object().AddComponent<Image>().color = {0, 0, 1, 1};
    auto& green = MakeElement(scene, bottom);
    // Centred on the screen, it covers 40 to 60 both ways: (50, 50) lies inside it and (10, 10)
    // shows the blue behind. As the later sibling it is drawn over blue.
    green.sizeDelta = {20, 20};
    green.Object().AddComponent<Image>().color = {0, 1, 0, 1};

    Surface surface(100, 100);
    surface.Draw(scene);
    EXPECT_EQ(surface.At(50, 50), 0xFF0000u);

    red.Object().SetActive(false);
    surface.Draw(scene);
    EXPECT_EQ(surface.At(50, 50), 0x00FF00u);
    EXPECT_EQ(surface.At(10, 10), 0x0000FFu);

    // Two more ways to hide a graphic, by a group's alpha and by switching off the component;
    // after both, the black background is all that remains.
    green.Object().AddComponent<CanvasGroup>().alpha = 0;
    blue.Object().GetComponent<Image>()->SetEnabled(false);
    surface.Draw(scene);
    EXPECT_EQ(surface.At(50, 50), 0u);
    EXPECT_EQ(surface.At(10, 10), 0u);
}

TEST(CanvasDrawTest, VisibleTextsComeInDrawingOrderWithoutHiddenOnes) {
    ScreenSize screen(100, 100);
    Scene scene;
    auto& later = MakeCanvas(scene, 1);
    auto& first = MakeCanvas(scene, 0);
    auto addText = [&](GameObject& parent, const std::string& s) -> Text& {
        auto& t = MakeElement(scene, parent, s).Object().AddComponent<Text>();
        t.text = s;
        return t;
    };
    addText(later, "third");
    // The panel comes before "second" among the siblings, and its child is visited before the walk
    // moves on, so the nested text is drawn first.
    auto& panel = MakeElement(scene, first, "panel");
    addText(panel.Object(), "first");
    addText(first, "second");
    addText(first, "inactive").Object().SetActive(false);
    // This text and the next two sit on active objects and are left out for what they would show:
    // no alpha of their own, no alpha from the group, no characters.
    addText(first, "transparent").color = Color{1, 1, 1, 0};
    auto& faded = addText(first, "faded");
    faded.Object().AddComponent<CanvasGroup>().alpha = 0;
    addText(first, "");
    EXPECT_EQ(CanvasRenderer::VisibleTexts(scene), (std::vector<std::string>{"first", "second", "third"}));
}

TEST(CanvasTextTest, LinesBreakAtNewlinesAndWrapBetweenWords) {
    // The surface is here for its fonts and painter; nothing is drawn on it.
    Surface surface(10, 10);
    std::vector<std::string> lines;
    int w = 0, h = 0;
    // A width of 0 turns wrapping off, so the newline alone splits the text and the space in the
    // second line does not.
    ASSERT_TRUE(surface.Painter().LayoutLines("Score\nВремя Χρόνος", false, 20, 0, lines, w, h));
    EXPECT_EQ(lines, (std::vector<std::string>{"Score", "Время Χρόνος"}));
    const int oneLine = h / 2;

    // One pixel is narrower than each word, so every space becomes a break while the words
    // themselves stay whole.
    ASSERT_TRUE(surface.Painter().LayoutLines("one two three", false, 20, 1, lines, w, h));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    ASSERT_TRUE(surface.Painter().LayoutLines("one two three", false, 20, 1000, lines, w, h));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_LT(h, oneLine * 2);
}

TEST(CanvasTextTest, BestFitShrinksUntilTheTextFitsItsRect) {
    ScreenSize screen(400, 400);
    Scene scene;
    auto& rect = MakeElement(scene, MakeCanvas(scene));
    rect.sizeDelta = {120, 40};
    auto& text = rect.Object().AddComponent<Text>();
    text.text = "A rather long caption";
    text.fontSize = 40;
    Surface surface(400, 400);

    surface.Draw(scene);
    EXPECT_EQ(text.DrawnFontPixels(), 40);  // without best fit the size is kept and the text overflows

    text.resizeTextForBestFit = true;
    surface.Draw(scene);
    const int fitted = text.DrawnFontPixels();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, text.resizeTextMinSize);
    std::vector<std::string> lines;
    int w = 0, h = 0;
    // Lays the text out again independently, wrapped at the rect's width of 120. A word that is
    // too wide is not split and shows up as w above 120, so both measures need checking.
    surface.Painter().LayoutLines(text.text, false, fitted, 120, lines, w, h);
    EXPECT_LE(w, 120);
    EXPECT_LE(h, 40);
    // Fitting is not enough: the next size up has to fail, which proves that the largest size was
    // chosen.
    surface.Painter().LayoutLines(text.text, false, fitted + 1, 120, lines, w, h);
    EXPECT_TRUE(w > 120 || h > 40) << "one pixel larger would still have fitted";
}

TEST(CanvasTextTest, TextsOfASizeGroupShareTheLargestSizeAtWhichEveryOneFits) {
    ScreenSize screen(400, 400);
    Scene scene;
    auto& canvas = MakeCanvas(scene);
    auto group = std::make_shared<TextSizeGroup>();
    std::vector<Text*> texts;
    for (const char* caption : {"Tipp", "Wiederholen", "Neues Spiel"}) {
        auto& rect = MakeElement(scene, canvas);
        rect.sizeDelta = {120, 40};
        auto& text = rect.Object().AddComponent<Text>();
        text.text = caption;
        text.fontSize = 40;
        text.resizeTextForBestFit = true;
        texts.push_back(&text);
    }
    Surface surface(400, 400);
    surface.Draw(scene);
    const int shortAlone = texts[0]->DrawnFontPixels(), longAlone = texts[1]->DrawnFontPixels();
    // If the captions came out equal on their own, the shared size below would prove nothing.
    ASSERT_GT(shortAlone, longAlone) << "the fixture needs captions that fit at different sizes";

    for (Text* t : texts) t->sizeGroup = group;
    // One draw has to be enough: the first text already takes the size that the texts after it
    // force on the group.
    surface.Draw(scene);
    int smallest = 1000;
    for (Text* t : texts) smallest = std::min(smallest, t->DrawnFontPixels());
    for (Text* t : texts) EXPECT_EQ(t->DrawnFontPixels(), smallest) << t->text;
    // This is not an equality because the third caption may need a smaller size than the second.
    EXPECT_LE(smallest, longAlone);

    // A hidden member does not hold the others down.
    texts[1]->Object().SetActive(false);
    texts[2]->Object().SetActive(false);
    surface.Draw(scene);
    EXPECT_EQ(texts[0]->DrawnFontPixels(), shortAlone);
}

TEST(CanvasTextTest, ACaptionThatMayWrapOnlyWhenNeededStaysOnOneLineWhileItFitsThere) {
    ScreenSize screen(400, 400);
    Scene scene;
    auto& canvas = MakeCanvas(scene);
    struct Case {
        const char* text;
        float height;
        int smallest;
        bool oneLine;
    };
    // In a low box one line comes out nearly as large as two would: one line. In a tall one two
    // lines are far larger: broken. The last fits only when broken over lines.
    for (const Case c : {Case{"Draw 1, show 3", 72, 10, true}, Case{"Draw 1, show 3", 90, 10, false},
                         Case{"one two three four five six seven", 90, 24, false}}) {
        auto& rect = MakeElement(scene, canvas);
        rect.sizeDelta = {200, c.height};
        auto& text = rect.Object().AddComponent<Text>();
        text.text = c.text;
        text.fontSize = 40;
        text.resizeTextForBestFit = true;
        text.resizeTextMinSize = c.smallest;
        Surface surface(400, 400);
        surface.Draw(scene);
        std::vector<std::string> lines;
        int w = 0, h = 0;
        // Measures the text unwrapped at the size just drawn, which gives the height of a single
        // line for the check below.
        surface.Painter().LayoutLines(text.text, false, text.DrawnFontPixels(), 0, lines, w, h);
        const int lineHeight = h;
        ASSERT_GT(text.DrawnBox().height, lineHeight * 1.5f) << c.text << " in " << c.height << ": the fixture wraps by default";

        text.wrapOnlyWhenNeeded = true;
        surface.Draw(scene);
        // Twice the font size separates one line from two: at 20 pixels, a box lower than 40
        // counts as one line.
        EXPECT_EQ(text.DrawnBox().height < text.DrawnFontPixels() * 2.0f, c.oneLine) << c.text << " in " << c.height;
        // The extra half pixel allows for rounding.
        EXPECT_LE(text.DrawnBox().width, 200.5f) << c.text;
        EXPECT_TRUE(text.FitsItsRect()) << c.text;
        // The scene is shared by all the cases, so this rect has to be out of the way before the
        // next one is drawn.
        rect.Object().SetActive(false);
    }
}

TEST(CanvasTextTest, ASizeGroupSaysWhenOneOfItsTextsSpillsEvenAtItsSmallestSize) {
    ScreenSize screen(400, 400);
    Scene scene;
    auto& canvas = MakeCanvas(scene);
    auto group = std::make_shared<TextSizeGroup>();
    std::vector<RectTransform*> rects;
    for (const char* caption : {"Hint", "Einstellungen"}) {
        auto& rect = MakeElement(scene, canvas);
        rect.sizeDelta = {60, 40};
        auto& text = rect.Object().AddComponent<Text>();
        text.text = caption;
        text.fontSize = 40;
        // With wrapping off the text can only shrink, and no further than the minimum of 20, so
        // the long word is sure to spill.
        text.wrap = false;
        text.resizeTextForBestFit = true;
        text.resizeTextMinSize = 20;
        text.sizeGroup = group;
        rects.push_back(&rect);
    }
    Surface surface(400, 400);
    surface.Draw(scene);
    EXPECT_FALSE(group->fits) << "the long word cannot fit 60 pixels at 20";
    // Drawn see-through (its owner hid it), it is still measured: the group does not flip back.
    rects[1]->Object().GetComponent<Text>()->color.Edit([](Color& c) { c.a = 0; });
    // A see-through text still counts for its group, unlike one whose object is inactive. Were it
    // left out, hiding the text would make the group fit, and an owner reacting to that would show
    // it again.
    surface.Draw(scene);
    EXPECT_FALSE(group->fits);
    // Widening the rects has to clear the result, so it is worked out afresh when drawing and not
    // kept from the first failure.
    for (RectTransform* r : rects) r->sizeDelta = {300, 40};
    surface.Draw(scene);
    EXPECT_TRUE(group->fits);
}

TEST(CanvasTextTest, TheRenderedTextIsKeptUntilWhatItShowsChanges) {
    ScreenSize screen(200, 100);
    Scene scene;
    auto& rect = MakeElement(scene, MakeCanvas(scene));
    rect.Stretch();
    auto& text = rect.Object().AddComponent<Text>();
    text.text = "12:34";
    text.alignment = TextAnchor::MiddleCenter;
    Surface surface(200, 100);

    surface.Draw(scene);
    // The count is taken after the first draw and compared only with later ones, so the number of
    // uploads that draw needs does not matter.
    const int afterFirst = surface.Context().Uploads();
    surface.Draw(scene);
    text.color = {1, 0, 0, 1};  // a tint, not a new picture
    surface.Draw(scene);
    EXPECT_EQ(surface.Context().Uploads(), afterFirst);

    text.text = "12:35";
    surface.Draw(scene);
    // One new string costs exactly one upload, and the draws with nothing new cost none.
    EXPECT_EQ(surface.Context().Uploads(), afterFirst + 1);
}
