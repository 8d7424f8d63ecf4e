// The theme picker on the real table: choosing faces and backs repaints the cards, custom backs
// are made from a picture through the gallery (or a dropped file), framed within the picture,
// and written as 144 x 220 PNG files; pictures that do not serve are refused and write nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/system/GalleryPicker.h"
#include "platform/files/Images.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scene/TableFixture.h"
#include "services/RateGameDialog.h"
#include "table/Card.h"
#include "screens/BackPreviewController.h"
#include "screens/PreviewImageController.h"
#include "theme/ThemeManager.h"
#include "screens/ThemeSettings.h"
#include "CaseName.h"
#include "unit/TestPictures.h"

using namespace klondike;
using namespace testpictures;

namespace {

// Top half orange, bottom half blue: a back framed from the middle shows both.
engine::Texture Photo(int width, int height) {
    // Row 0 is the top, so rows from height / 2 down are painted blue: in a 600 x 900 photo that
    // is row 450 and below.
    engine::Texture t = Solid(width, height, {240, 140, 20, 255});
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(t, x, y, {20, 60, 230, 255});
    return t;
}

struct ThemePickerTest : klondike::testing::TableFixture {
    // Set by the factory while the game is being built, so it is null until StartGame has run. The
    // test does not own it.
    engine::FakeGalleryPicker* gallery = nullptr;
    TempDir pictures;

    // The order matters: the screen size and a clean input state must be there when the game is
    // built, and the gallery factory must be installed before StartGame, or the test would have no
    // fake gallery to answer through.
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Mutable() = {};
        config.galleryFactory = [this](engine::Scene& s, engine::GameObject& root) -> engine::GalleryPicker& {
            gallery = &s.CreateObject("Gallery", &root).AddComponent<engine::FakeGalleryPicker>();
            return *gallery;
        };
        StartGame();
    }
    // The input state is global, so touches or wheel movement left by one test would drive the
    // next one.
    void TearDown() override { engine::Input::Mutable() = {}; }

    ThemeSettings& Picker() { return *table.themeSettings; }
    BackPreviewController& Maker() { return *Picker().previewCtrl; }
    PreviewImageController& Framing() { return *Maker().preview; }
    // Goes through the toggle's pointer handler, as a tap does, so whatever the picker does on a
    // selection runs too.
    void Click(engine::Toggle* toggle) { toggle->OnPointerClick({}); }
    int CardBack() { return table.settings->Data.CardBack; }
    // The leading :: is needed because this method hides the free function of the same name. The
    // file is written anew at each call, and its path is returned.
    std::string Photo() { return pictures.Write("photo.png", Png(::Photo(600, 900))); }

    // The picker open, custom slot k clicked, the gallery answering with `path`, loaded.
    void Pick(int k, const std::string& path) {
        // Slot k must be empty or already in use as the back; otherwise a question opens instead
        // of the gallery and the assertion fails. An assertion here leaves only this helper, so
        // callers check HasPicture themselves where they need a picture.
        Picker().Show();
        Click(Picker().customBackToggles[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(gallery->IsShown());
        gallery->Choose(path);
        ASSERT_TRUE(RunUntil([this] { return !Maker().IsLoading(); }, 30));
        Frames(1);
    }
    void MakeBack(int k) {
        Pick(k, Photo());
        ASSERT_TRUE(Maker().HasPicture());
        Maker().Apply();
    }
    // Skips cards whose object is inactive.
    std::vector<Card*> FaceDown() {
        std::vector<Card*> cards;
        for (Card* c : table.cards->Cards())
            if (!c->IsUp && c->Object().ActiveSelf()) cards.push_back(c);
        return cards;
    }
};

TEST_F(ThemePickerTest, AnEmptyCustomSlotOpensTheGalleryAndLeavingItRestoresTheBack) {
    Picker().Show();
    Click(Picker().customBackToggles[2]);
    EXPECT_TRUE(gallery->IsShown());
    EXPECT_EQ(gallery->shownCount, 1);

    // The gallery closes without a picture. The click had already moved the selection, so the
    // toggles have to return to the back still in the settings.
    gallery->Fail("cancelled");
    EXPECT_EQ(CardBack(), 0);
    EXPECT_TRUE(Picker().simpleBackToggles[0]->IsOn());
    EXPECT_FALSE(Picker().customBackToggles[2]->IsOn());
    EXPECT_FALSE(Maker().IsOpen());
    EXPECT_FALSE(engine::Files::Exists(ThemeManager::CustomBackPath(2)));
}

TEST_F(ThemePickerTest, TheAcceptedFrameIsWrittenSelectedAndWornByEveryFaceDownCard) {
    MakeBack(1);
    // Custom slots follow the four built-in backs, so slot 1 is stored as 4 + 1 = 5.
    EXPECT_EQ(CardBack(), 5);
    EXPECT_TRUE(Picker().customBackToggles[1]->IsOn());
    EXPECT_FALSE(Maker().IsOpen());

    const engine::Sprite back = ThemeManager::GetCustomSprite(1);
    ASSERT_TRUE(back);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(FaceDown().empty());
    for (Card* c : FaceDown()) EXPECT_EQ(c->sr->sprite->texture, back.texture) << c->Object().Name();

    const auto file = engine::Files::ReadAll(ThemeManager::CustomBackPath(1));
    ASSERT_TRUE(file);
    // The file is decoded afresh and compared with the sprite in memory, so what the player sees
    // now is also what the next start will load.
    const engine::TexturePtr saved = engine::Images::Decode(*file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 144);
    EXPECT_EQ(saved->height, 220);
    EXPECT_EQ(saved->pixels, back.texture->pixels);
    // Address of a pixel's first byte: rows of 144 pixels with four bytes each, channels in the
    // order red, green, blue, alpha.
    const auto at = [&](int x, int y) { return saved->pixels.data() + (static_cast<std::size_t>(y) * 144 + x) * 4; };
    // Framed from the middle of the photo: orange above, blue below, inside the border.
    EXPECT_GT(at(72, 60)[0], 200);
    EXPECT_GT(at(72, 160)[2], 200);
    // The theme's border lies over the picture where it is opaque, and the corners are cut away.
    const engine::TexturePtr border = ThemeManager::CardBorder();
    ASSERT_TRUE(border && border->EnsurePixels());
    // The pixel at x 3 and half height, on the left rim. It must be opaque, which is asserted
    // next, since only there does the border fully replace the photo.
    const std::uint8_t* rim = border->pixels.data() + (110 * 144 + 3) * 4;
    ASSERT_EQ(rim[3], 255);
    EXPECT_EQ(std::vector<int>(at(3, 110), at(3, 110) + 3), std::vector<int>(rim, rim + 3));
    // Zero alpha in two opposite corners shows that the rounded shape was cut into the saved
    // picture.
    EXPECT_EQ(at(0, 0)[3], 0);
    EXPECT_EQ(at(143, 219)[3], 0);
}

TEST_F(ThemePickerTest, AFilledCustomSlotNotInUseAsksBeforeReplacingIt) {
    MakeBack(0);
    const auto before = engine::Files::ReadAll(ThemeManager::CustomBackPath(0));
    // Moves the selection away first: the question is asked only for a filled slot that is not the
    // current back.
    Click(Picker().simpleBackToggles[3]);
    ASSERT_EQ(CardBack(), 3);

    // "No": the back is used as it is, no gallery.
    Click(Picker().customBackToggles[0]);
    ASSERT_TRUE(QuestionOpen());
    Answer(false);
    EXPECT_EQ(CardBack(), 4);
    // The one showing is from MakeBack; answering "no" must not add another.
    EXPECT_EQ(gallery->shownCount, 1);
    EXPECT_EQ(engine::Files::ReadAll(ThemeManager::CustomBackPath(0)), before);
    for (Card* c : FaceDown()) EXPECT_EQ(c->sr->sprite->texture, ThemeManager::GetCustomSprite(0).texture);

    // Picking it again while it is the back asks nothing; "yes" on another choice opens the gallery.
    Click(Picker().customBackToggles[0]);
    EXPECT_FALSE(QuestionOpen());
    Click(Picker().simpleBackToggles[1]);
    Click(Picker().customBackToggles[0]);
    ASSERT_TRUE(QuestionOpen());
    Answer(true);
    // One showing from MakeBack and one from this "yes".
    EXPECT_EQ(gallery->shownCount, 2);
}

struct Refused {
    std::string name;
    std::string bytes;
};
// Prints a case by its name, so that failure messages do not dump the picture's bytes.
std::ostream& operator<<(std::ostream& os, const Refused& r) { return os << r.name; }

// Both sides must exceed a back's 144 x 220: the first case has height 220 exactly, the second
// width 144 exactly. The last one claims 6000 x 6000, or 36 million pixels, on top of a small
// photo's data.
std::vector<Refused> RefusedPictures() {
    const std::string photo = Png(::Photo(600, 900));
    return {
        {"height_not_above_a_back", Png(200, 220, {200, 0, 0, 255})},
        {"width_not_above_a_back", Png(144, 400, {200, 0, 0, 255})},
        {"not_a_picture", "these are not the pixels you are looking for"},
        {"cut_short", photo.substr(0, photo.size() / 2)},
        {"more_pixels_than_a_back_needs", WithPngSize(photo, 6000, 6000)},
    };
}

struct RefusedPictureTest : ThemePickerTest, ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPictureTest, NothingIsWrittenAndTheBackStays) {
    Pick(3, pictures.Write("picture.png", GetParam().bytes));
    // A refused picture closes the preview by itself, and the selection returns to the back in use
    // without a file being left in the slot.
    EXPECT_FALSE(Maker().IsOpen());
    EXPECT_EQ(CardBack(), 0);
    EXPECT_TRUE(Picker().simpleBackToggles[0]->IsOn());
    EXPECT_FALSE(ThemeManager::GetCustomSprite(3));
    EXPECT_FALSE(engine::Files::Exists(ThemeManager::CustomBackPath(3)));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPictureTest, ::testing::ValuesIn(RefusedPictures()),
                         testcase::ReadableName());

TEST_F(ThemePickerTest, AFileThatCannotBeReadLeavesThePreviewOpenUntilCancelled) {
    // The folder exists but this file was never written. Unlike a refused picture, a failed read
    // keeps the preview open, without a picture, until it is cancelled.
    Pick(0, pictures.Path() + "/gone.png");
    EXPECT_TRUE(Maker().IsOpen());
    EXPECT_FALSE(Maker().HasPicture());
    // With no picture, accepting has no effect: the preview neither closes nor changes the back.
    Maker().Apply();  // nothing to accept
    EXPECT_TRUE(Maker().IsOpen());
    Maker().Cancel(true);
    EXPECT_FALSE(Maker().IsOpen());
    EXPECT_EQ(CardBack(), 0);
}

TEST_F(ThemePickerTest, TheFrameStaysInsideThePictureAndNeverShrinksBelowItsFirstSize) {
    Pick(0, Photo());
    ASSERT_TRUE(Maker().HasPicture());
    PreviewImageController& f = Framing();
    const engine::Vec2 centre = f.FramePosition();

    // Scale 1 is the smallest frame and 50 would reach far outside the photo. Both requests are
    // refused outright, so the factor stays at 1 instead of moving to the nearest limit.
    EXPECT_FALSE(f.TryToChangeScale(0.9f));
    EXPECT_FALSE(f.TryToChangeScale(50));
    EXPECT_EQ(f.ScaleFactor(), 1);
    EXPECT_TRUE(f.TryToChangeScale(1.5f));
    EXPECT_TRUE(f.CheckIfBorderInImage());

    // The wheel scales too, and stops at the first size going down.
    engine::Input::Mutable().pinchDelta = 1;
    Frames(1);
    // One step of the wheel takes 1.5 to 1.65, a tenth more.
    EXPECT_FLOAT_EQ(f.ScaleFactor(), 1.65f);
    // Far more than needed to get back to 1. The wheel is clamped at the first size, where a
    // direct request for a smaller factor is refused.
    engine::Input::Mutable().pinchDelta = -20;
    Frames(1);
    // The value stays set until someone changes it, so without this reset the following frames
    // would go on scaling.
    engine::Input::Mutable().pinchDelta = 0;
    EXPECT_FLOAT_EQ(f.ScaleFactor(), 1);

    // A drag follows the finger inside the picture; past the edge the frame waits where it was.
    const auto rect = f.Object().GetComponent<engine::RectTransform>();
    // Frame positions count from the corner of the rectangle, so its origin is added before the
    // conversion to screen coordinates.
    const auto screenOf = [&](engine::Vec2 p) {
        return rect->LocalToScreen().Apply({p.x + rect->LocalRect().x, p.y + rect->LocalRect().y});
    };
    engine::Touch touch;
    touch.position = screenOf(centre);
    engine::Input::Mutable().touches = {touch};
    // The drag starts with a press at the frame's centre, so later positions of the finger are
    // also the expected positions of the frame.
    f.OnPointerDown({0, touch.position, {}});
    touch.phase = engine::TouchPhase::Moved;
    touch.position = screenOf(centre + engine::Vec2{-100, 50});
    engine::Input::Mutable().touches = {touch};
    Frames(1);
    EXPECT_NEAR(f.FramePosition().x, centre.x - 100, 0.5f);
    EXPECT_NEAR(f.FramePosition().y, centre.y + 50, 0.5f);
    const engine::Vec2 inside = f.FramePosition();
    // Far outside the picture. The frame keeps its last valid position exactly; it does not slide
    // along to the edge.
    touch.position = screenOf(centre + engine::Vec2{-2000, 0});
    engine::Input::Mutable().touches = {touch};
    Frames(1);
    EXPECT_EQ(f.FramePosition(), inside);
    EXPECT_TRUE(f.CheckIfBorderInImage());

    // Two fingers spreading apart pinch the frame larger, as far as it fits where it is.
    engine::Touch a = touch, b = touch;
    a.position = screenOf(inside);
    // The fingers are 200 apart and the second has just moved 40 outwards, so they were 160 apart
    // before: a spread, which enlarges the frame. The ids must differ for them to count as two
    // fingers.
    b.position = a.position + engine::Vec2{200, 0};
    b.fingerId = 1;
    b.deltaPosition = {40, 0};
    engine::Input::Mutable().touches = {a, b};
    Frames(1);
    EXPECT_GT(f.ScaleFactor(), 1);
    // The same touches stay in the input, so the pinch repeats in each frame and pushes the scale
    // against its limit, where the frame must still lie inside the picture.
    for (int i = 0; i < 100; ++i) Frames(1);
    EXPECT_TRUE(f.CheckIfBorderInImage());
    f.OnPointerUp({});
}

TEST_F(ThemePickerTest, ChoosingAFaceStyleRepaintsTheFaceUpCards) {
    Picker().Show();
    Click(Picker().cardStyleToggles[2]);
    EXPECT_EQ(table.settings->Data.CardStyle, 2);
    int faceUp = 0;
    for (Card* c : table.cards->Cards()) {
        // Only visible face-up cards show a face; the others wear a back or are not drawn.
        if (!c->IsUp || !c->Object().ActiveSelf()) continue;
        ++faceUp;
        EXPECT_EQ(c->sr->sprite->texture, ThemeManager::CardSprite(c->Index).texture);
        EXPECT_NE(c->sr->sprite->texture->name.find("Eastern"), std::string::npos) << c->sr->sprite->texture->name;
    }
    // Shows that the loop compared at least one card.
    EXPECT_GT(faceUp, 0);
    Picker().Hide();
    EXPECT_FALSE(table.settings->Modified);  // saved on closing
}

TEST_F(ThemePickerTest, ADroppedPictureStartsABackInTheFirstEmptySlotUnlessAQuestionIsOpen) {
    // Fills slot 0, so the first empty slot for the dropped picture is 1, stored as setting 5.
    MakeBack(0);
    Picker().Hide();
    Frames(30);

    // The event carries the file's path. The picker is closed at this point and has to open by
    // itself.
    engine::Input::onFileDropped.Raise(Photo());
    ASSERT_TRUE(RunUntil([this] { return Maker().HasPicture(); }, 30));
    EXPECT_TRUE(Picker().Shown());
    Maker().Apply();
    EXPECT_TRUE(ThemeManager::GetCustomSprite(1));
    EXPECT_EQ(CardBack(), 5);
    Picker().Hide();
    Frames(30);

    // With a question open a dropped file must change nothing, or the picker would appear under or
    // over a dialog still waiting for its answer.
    table.layout->OnCloseClicked();  // the quit question
    ASSERT_TRUE(QuestionOpen());
    engine::Input::onFileDropped.Raise(Photo());
    EXPECT_FALSE(Maker().IsOpen());
    EXPECT_FALSE(Picker().Shown());
    Answer(false);
    Frames(30);

    // The rate prompt's question stands over the table as well.
    table.ratePrompt->questionDialog([](bool) {});
    Frames(30);
    engine::Input::onFileDropped.Raise(Photo());
    EXPECT_FALSE(Maker().IsOpen());
    EXPECT_FALSE(Picker().Shown());
}

}  // namespace
