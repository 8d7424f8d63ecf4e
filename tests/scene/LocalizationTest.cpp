// The language manager on the headless loop: reading the file frame by frame, choosing and
// falling back between languages, lookups, translated screen texts and their letter case, and
// the faults of a language file the game must survive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Platform.h"
#include "platform/scene/Scene.h"
#include "platform/files/WebRequest.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "lang/TextCase.h"
#include "lang/Translatable.h"

namespace klondike::testing {
namespace {

namespace fs = std::filesystem;
// Length of one step of the scene loop. Nothing that waits for a frame moves on between
// scene.Step(Frame) calls, so the tests can count steps exactly.
constexpr float Frame = 1.0f / 60.0f;

// The ids follow the file order, 0 to 2. "greeting" exists in English and German and "again" only
// in Russian, so a lookup shows which table is current. In this raw string \n is a backslash and
// an n, not a line break.
constexpr const char* ThreeLanguages = R"x(<?xml version="1.0" encoding="UTF-8"?>
<texts>
  <language name="English" caption="English" flag="gb" id="0">
    <phrase name="greeting" text="Hello"/>
    <phrase name="twoLines" text="Top\nBottom"/>
    <phrase name="path" text="C:\Users\new"/>
  </language>
  <language name="German" caption="Deutsch" flag="de" id="1">
    <phrase name="greeting" text="Hallo"/>
  </language>
  <language name="Russian" caption="Русский" flag="ru" id="2">
    <phrase name="again" text="Ещё раз"/>
  </language>
</texts>
)x";

// English and EnglishUK share the prefix "Eng".
constexpr const char* EngPrefixLanguages = R"x(<texts>
  <language name="English" caption="English" flag="gb" id="0">
    <phrase name="greeting" text="Hello"/>
  </language>
  <language name="EnglishUK" caption="English (UK)" flag="gb" id="1">
    <phrase name="greeting" text="Hello, mate"/>
  </language>
  <language name="German" caption="Deutsch" flag="de" id="2">
    <phrase name="greeting" text="Hallo"/>
  </language>
</texts>
)x";

// A component that is neither the manager nor the settings, to own tasks like the controller.
struct TaskOwner : engine::Component {};

// A scene with the settings and the manager, a temporary streaming assets folder and the log
// captured.
struct LocalizationTest : ::testing::Test {
    // Owns the objects and components that the two pointers below refer to.
    engine::Scene scene;
    GameSettings* settings = nullptr;
    LocalizationManager* manager = nullptr;
    fs::path folder;
    // The paths and the log sink are process-wide, so the earlier values are kept here for
    // TearDown to put back.
    std::string oldAssets, oldData;
    engine::Log::Sink oldSink;
    std::vector<std::string> warnings;
    std::vector<std::string> loaded;  // the current language at each LanguageLoaded

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time in different
        // processes out of each other's files.
        folder = fs::temp_directory_path() /
                 ("klondike-l10n-" + std::to_string(::getpid()) + "-" + test->name());
        // A folder left under the same name could still hold a languages.xml, which would spoil a
        // test that expects none.
        fs::remove_all(folder);
        fs::create_directories(folder);
        oldAssets = engine::Files::StreamingAssetsPath();
        oldData = engine::Files::PersistentDataPath();
        // Both paths lead into the temporary folder before any manager exists, so the tests
        // neither read nor change the files of a real installation.
        engine::Files::SetStreamingAssetsPath(folder.string());
        engine::Files::SetPersistentDataPath(folder.string());
        // While a test runs this sink replaces the previous one. It keeps warnings only, and lines
        // of other levels are dropped.
        oldSink = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
        });
        // A fixed system language keeps the locale of the machine from deciding which language a
        // test ends up with.
        engine::Platform::SetSystemLanguage("English");

        CreateManagers();
        // The handler is registered with the fixture as its owner, which is the handle TearDown
        // uses to remove it. It looks the manager up at each event, so it goes on working after
        // RebuildManagers has replaced the manager.
        LocalizationManager::LanguageLoaded.Subscribe(
            [this] { loaded.push_back(LocalizationManager::Instance()->CurrentLanguage()); }, this);
    }
    void TearDown() override {
        // The event is static and outlives the fixture. A handler left behind would write into a
        // destroyed "loaded" list.
        LocalizationManager::LanguageLoaded.UnsubscribeOwner(this);
        // Clears the override, so later tests in the process see the locale again.
        engine::Platform::SetSystemLanguage(std::nullopt);
        engine::Log::SetSink(oldSink);
        engine::Files::SetStreamingAssetsPath(oldAssets);
        engine::Files::SetPersistentDataPath(oldData);
        // With an error code a failed clean-up is ignored instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void CreateManagers() {
        // The object's name matters: RebuildManagers and the lifetime tests find it by "managers"
        // to destroy both components together.
        auto& managers = scene.CreateObject("managers");
        settings = &managers.AddComponent<GameSettings>();
        manager = &managers.AddComponent<LocalizationManager>();
    }
    // A fresh start: new settings and a manager that has read nothing.
    void RebuildManagers() {
        // Destroying takes effect during a step, not at the call. The old manager has to be gone
        // before a new one is added, because a second manager does not become the instance while
        // the first is alive. The old settings and manager pointers are invalid until
        // CreateManagers sets them again.
        scene.Destroy(*scene.Find("managers"));
        scene.Step(Frame);
        ASSERT_EQ(LocalizationManager::Instance(), nullptr);
        CreateManagers();
    }
    void WriteLanguages(const std::string& xml) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a read started next sees all of it. A second call replaces the earlier
        // contents.
        std::ofstream(folder / "languages.xml", std::ios::binary) << xml;
    }
    engine::TaskHandle Read(const std::string& language) {
        // Starting a task runs it up to its first wait. A read that needs no file can therefore
        // have ended by the time the handle is returned.
        return manager->StartTask(LocalizationManager::ReadLangXml(language));
    }
    // Steps until the task has ended; fails the test if it never does.
    void RunToEnd(const engine::TaskHandle& task, int maxFrames = 100) {
        // The frame limit turns a read that never ends into a failed test instead of a hanging
        // one. A task that has already ended costs no step.
        for (int i = 0; i < maxFrames && task.IsRunning(); ++i) scene.Step(Frame);
        ASSERT_FALSE(task.IsRunning()) << "the language read did not end";
    }
    void ReadToEnd(const std::string& language, int maxFrames = 100) { RunToEnd(Read(language), maxFrames); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Order and duplicates are kept, which lets tests count how often the file was read.
        for (const auto& [name, caption] : LocalizationManager::AvailableLanguages()) names.push_back(name);
        return names;
    }
};

// ---- Choosing a language ------------------------------------------------------------------

TEST_F(LocalizationTest, APrefixAppliesEveryMatchInFileOrderAndTheLastStaysCurrent) {
    WriteLanguages(EngPrefixLanguages);
    // "Eng" matches English and then EnglishUK. Each match is applied as it is reached, so
    // LanguageLoaded fires twice and id 1 replaces id 0.
    ReadToEnd("Eng");

    EXPECT_EQ(loaded, (std::vector<std::string>{"English", "EnglishUK"}));
    EXPECT_EQ(manager->CurrentLanguage(), "EnglishUK");
    EXPECT_EQ(LocalizationManager::CurrentLangId(), 1);
    EXPECT_EQ(LocalizationManager::GetText("greeting"), "Hello, mate");
    // The whole file was registered on the way, not only the matches.
    EXPECT_EQ(Names(), (std::vector<std::string>{"English", "EnglishUK", "German"}));
    EXPECT_EQ(LocalizationManager::AvailableLanguages()[1].second, "English (UK)");
    EXPECT_TRUE(manager->HasLanguage("German"));
}

TEST_F(LocalizationTest, TheFileIsReadOneLanguagePerFrame) {
    WriteLanguages(ThreeLanguages);
    // Starting the task only sends the request for the file, so no language is registered yet.
    auto task = Read("German");
    // The fetch of the file never completes in the frame it was sent in.
    EXPECT_TRUE(Names().empty());
    // Step 1 registers English, which was not asked for, so the id stays -1. Step 2 registers
    // German and applies it, giving id 1. Step 3 registers Russian and leaves German current. The
    // task ends in a fourth step.
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        scene.Step(Frame);
        EXPECT_EQ(Names().size(), frame) << "after frame " << frame;
        EXPECT_EQ(LocalizationManager::CurrentLangId(), frame >= 2 ? 1 : -1) << "after frame " << frame;
    }
    EXPECT_TRUE(task.IsRunning()) << "the task waits a frame after the last language too";
    scene.Step(Frame);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(LocalizationTest, ALanguageReadBeforeIsAppliedAtOnceWithoutReadingTheFile) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("English");
    // Drops the event of the English read, so that the check below sees only what the second
    // request raises.
    loaded.clear();

    auto task = Read("German");  // no frame passes
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(LocalizationManager::CurrentLangId(), 1);
    EXPECT_EQ(LocalizationManager::GetText("greeting"), "Hallo");
    EXPECT_EQ(loaded, (std::vector<std::string>{"German"}));
    // A second read would have appended three more names and made six.
    EXPECT_EQ(Names().size(), 3u) << "the file was read again";
}

TEST_F(LocalizationTest, EveryReadOfTheFileAppendsItsNamesButKeepsTheTablesItHas) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("English");
    // A language the manager has not seen makes it read the file again; the English of the
    // first read stays the registered one.
    WriteLanguages(R"x(<texts><language name="English" caption="English" flag="gb" id="0">
                      <phrase name="greeting" text="Howdy"/></language></texts>)x");
    // French is not registered, so the file is read again and adds its one English to the three
    // names. The fallback then finds English registered already, so no further read adds a fifth
    // name.
    ReadToEnd("French");

    EXPECT_EQ(Names(), (std::vector<std::string>{"English", "German", "Russian", "English"}));
    EXPECT_EQ(manager->CurrentLanguage(), "English");
    // "Howdy" from the second file is not used: a name that already has a table keeps it.
    EXPECT_EQ(LocalizationManager::GetText("greeting"), "Hello");
}

TEST_F(LocalizationTest, AnUnknownLanguageFallsBackToEnglishAndTheSettingsKeepTheirName) {
    WriteLanguages(ThreeLanguages);
    settings->Data.Language = "Klingon";
    ReadToEnd(settings->Data.Language);

    EXPECT_EQ(manager->CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::CurrentLangId(), 0);
    // The fallback changes only the current language. The settings are rewritten when their
    // language is empty, not when it is unknown.
    EXPECT_EQ(settings->Data.Language, "Klingon");
    EXPECT_EQ(loaded, (std::vector<std::string>{"English"}));
}

TEST_F(LocalizationTest, AnEmptySettingsLanguageBecomesTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* applied;
        int id;
    };
    // A system language the file lacks ends on English, and the settings store that instead.
    for (const Case c : {Case{"German", "German", 1}, Case{"Russian", "Russian", 2}, Case{"Klingon", "English", 0}}) {
        SCOPED_TRACE(c.system);
        // Every case needs a manager without tables. With the languages of the case before still
        // registered, the request would be met without reading the file.
        RebuildManagers();
        WriteLanguages(ThreeLanguages);
        engine::Platform::SetSystemLanguage(c.system);
        settings->Data.Language = "";

        ReadToEnd(settings->Data.Language);
        EXPECT_EQ(LocalizationManager::CurrentLangId(), c.id);
        EXPECT_EQ(settings->Data.Language, c.applied);
    }
}

TEST_F(LocalizationTest, TheShippedFileReadsEveryLanguageAndAppliesTheSystemOne) {
    // Reads the project's own language file instead of one written by the test. TearDown restores
    // the path.
    engine::Files::SetStreamingAssetsPath(KLONDIKE_SOURCE_RESOURCES);
    engine::Platform::SetSystemLanguage("Ukrainian");
    settings->Data.Language = "";
    // One language is read per frame, so ten languages and the frames around them stay far below
    // this limit.
    ReadToEnd(settings->Data.Language, 200);

    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(LocalizationManager::CurrentLangId(), 9);
    EXPECT_EQ(settings->Data.Language, "Ukrainian");
    // A missing key comes back as itself, so any other result shows that Ukrainian has a text for
    // it.
    EXPECT_NE(LocalizationManager::GetText("continueDialog"), "continueDialog");
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(LocalizationTest, ApplyingATableTakesItsIdAndLeavesANamedSettingsLanguageAlone) {
    // A table is one flat map in which the attributes of the language element stand beside its
    // phrases. The id is kept as text, and "7" becomes the number 7 when the table is applied.
    auto table = std::make_shared<LocalizationManager::LangTable>(LocalizationManager::LangTable{
        {"name", "Polish"}, {"caption", "Polski"}, {"flag", "pl"}, {"id", "7"}, {"ok", "OK"}});
    settings->Data.Language = "German";
    // No file is involved: applying the table is enough to change the current language and raise
    // LanguageLoaded.
    manager->ApplyHashtable(table);

    EXPECT_EQ(LocalizationManager::CurrentLangId(), 7);
    EXPECT_EQ(manager->CurrentLanguage(), "Polish");
    EXPECT_EQ(settings->Data.Language, "German");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Polish"}));
}

// ---- Lookups --------------------------------------------------------------------------------

TEST_F(LocalizationTest, LookupsFollowTheEmptyKeyAndDefaultRules) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("English");
    struct Case {
        const char* key;
        const char* def;
        const char* expected;
    };
    const Case cases[] = {
        {"", "x", ""},                       // an empty key wins over the default
        {"", "", ""},
        {"missing", "", "missing"},          // no default: the key itself
        {"missing", "Fallback", "Fallback"},
        {"greeting", "Fallback", "Hello"},   // a text in the table wins over the default
        {"name", "", "English"},             // the element's attributes are in the table too
        {"id", "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationManager::GetText(c.key, c.def), c.expected)
            << "key \"" << c.key << "\" default \"" << c.def << "\"";
}

TEST_F(LocalizationTest, ABackslashNInATextIsALineBreakAndOtherBackslashesStay) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("English");
    EXPECT_EQ(LocalizationManager::GetText("twoLines"), "Top\nBottom");
    // The \n at the start of \new is replaced as well. The text in the file is C:\Users\new, and
    // the lookup gives C:\Users, a line break and "ew"; only the backslash before "Users" stays.
    EXPECT_EQ(LocalizationManager::GetText("path"), "C:\\Users\new");
}

TEST_F(LocalizationTest, TranslateWritesATextOnlyForANonEmptyKey) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("German");
    engine::Text text;
    // A value that neither a lookup nor a default could produce, so it shows whether Translate
    // wrote to the text.
    text.text = "kept";
    LocalizationManager::Translate(&text, "", "default");
    EXPECT_EQ(text.text, "kept");
    LocalizationManager::Translate(&text, "greeting", "default");
    EXPECT_EQ(text.text, "Hallo");
    LocalizationManager::Translate(&text, "missing", "default");
    EXPECT_EQ(text.text, "default");
    LocalizationManager::Translate(nullptr, "greeting");  // no text: nothing to do, no crash
}

// ---- Translated screen texts ---------------------------------------------------------------

struct Label {
    // Both pointers refer to components of an object the scene owns. They are valid as long as
    // that object is.
    engine::Text* text;
    TranslatableText* translatable;
};

Label MakeLabel(engine::Scene& scene, const std::string& key, const std::string& def, Case textCase = Case::Original) {
    auto& object = scene.CreateObject("label");
    // The braces are evaluated from left to right, so the Text is on the object before the
    // TranslatableText is added. Nothing hands the text over; the two are linked only by sharing
    // the object.
    Label label{&object.AddComponent<engine::Text>(), &object.AddComponent<TranslatableText>()};
    label.translatable->phraseId = key;
    label.translatable->defaultValue = def;
    label.translatable->Case = textCase;
    return label;
}

TEST_F(LocalizationTest, ATextIsTranslatedOncePerLanguageAndAgainWhenItsKeyChanges) {
    WriteLanguages(ThreeLanguages);
    auto label = MakeLabel(scene, "greeting", "Hi");

    // Before any language every call translates: there is nothing to be up to date with.
    label.translatable->Translate();
    // No table is loaded, so "greeting" is not found and the default is written.
    EXPECT_EQ(label.text->text, "Hi");
    // Editing the text by hand makes a repeated translation visible: "Hi" coming back means that
    // Translate wrote again.
    label.text->text = "edited";
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "Hi");

    ReadToEnd("English");
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "Hello");
    label.text->text = "edited";
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "edited") << "translated twice in the same language";
    // The label remembers the id of the language it was translated for. Here that is 0, and German
    // with id 1 makes the next call translate again.
    EXPECT_EQ(label.translatable->CurLang(), 0);

    ReadToEnd("German");
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "Hallo");

    // The language stays German, so only the changed key can cause the new translation. German has
    // no "missing", which leaves the default "Hi".
    label.translatable->phraseId = "missing";
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "Hi");
    EXPECT_EQ(label.translatable->CurPhrase(), "missing");
}

TEST_F(LocalizationTest, UpperCaseOfATranslatedRussianText) {
    WriteLanguages(ThreeLanguages);
    ReadToEnd("Russian");
    // The letter case is applied after the lookup: "Ещё раз" comes from the table and is then put
    // in capitals, including the ё outside the main Cyrillic run.
    auto label = MakeLabel(scene, "again", "", Case::Upper);
    label.translatable->Translate();
    EXPECT_EQ(label.text->text, "ЕЩЁ РАЗ");
}

TEST_F(LocalizationTest, TheCaseIsAppliedToWhatTheTextHoldsAlsoWithoutAKey) {
    struct Sample {
        Case textCase;
        const char* before;
        const char* after;
    };
    // Letters are mapped one at a time without regard to language, so "i" becomes "I" even in a
    // Turkish word. In the last sample the literals are split because b is a hex digit and would
    // otherwise be read as part of \xFF. \xD0 opens a two-byte sequence that never finishes.
    const Sample samples[] = {
        {Case::Original, "MiXeD ё", "MiXeD ё"},
        {Case::Upper, "Größe ändern", "GRÖßE ÄNDERN"},           // ß has no one-letter capital
        {Case::Lower, "ÇA VA, ÉTÉ ÿ Ÿ", "ça va, été ÿ ÿ"},
        {Case::Upper, "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {Case::Upper, "ґанок їжак є", "ҐАНОК ЇЖАК Є"},
        {Case::Lower, "ЁЛКА ЇЖАК", "ёлка їжак"},
        {Case::Upper, "σοφός", "ΣΟΦΌΣ"},                         // final sigma; the tonos stays
        {Case::Lower, "ΆΛΦΑ ΣΊΓΜΑ", "άλφα σίγμα"},
        {Case::Upper, "ışık iğne", "IŞIK IĞNE"},                 // dotless and dotted i, generic
        {Case::Lower, "İSTANBUL", "istanbul"},
        {Case::Upper, "a\xFF" "b\xD0", "A\xFF" "B\xD0"},          // broken UTF-8 passes through
    };
    for (const auto& s : samples) {
        // A new label for each sample, since a label remembers what it was last translated for.
        // The empty key leaves the text as it is, and only the case is applied to it.
        auto label = MakeLabel(scene, "", "", s.textCase);
        label.text->text = s.before;
        label.translatable->Translate();
        EXPECT_EQ(label.text->text, s.after) << s.before;
    }
}

TEST(TextCaseTest, EverySmallLetterOfTheMappedScriptsHasACapitalThatMapsBack) {
    struct Range {
        char32_t first, last;
    };
    // Small letters only; ß, ÿ's neighbours and the final sigma are outside these runs.
    const Range ranges[] = {{U'a', U'z'},         {0x00E0, 0x00F6}, {0x00F8, 0x00FE}, {0x0101, 0x012F},
                            {0x0430, 0x045F},     {0x03B1, 0x03C1}, {0x03C3, 0x03CB}, {0x0491, 0x04BF},
                            {0x013A, 0x0148},     {0x017A, 0x017E}};
    for (const auto& r : ranges)
        for (char32_t c = r.first; c <= r.last; ++c) {
            // In these four blocks capitals and small letters take turns. From 0x0101 and 0x0491
            // the small ones are odd, from 0x013A and 0x017A even. So 0x0101 is tested and 0x0102,
            // a capital, is skipped. In the other ranges every code point is tested.
            const bool smallInAlternatingBlock = (r.first == 0x0101 || r.first == 0x0491) ? (c % 2 == 1)
                                                 : (r.first == 0x013A || r.first == 0x017A) ? (c % 2 == 0)
                                                                                           : true;
            if (!smallInAlternatingBlock) continue;
            const char32_t upper = ToUpperCodePoint(c);
            EXPECT_NE(upper, c) << std::hex << static_cast<unsigned>(c);
            EXPECT_EQ(ToLowerCodePoint(upper), c) << std::hex << static_cast<unsigned>(c);
            // A capital must stay as it is, so that putting a text in capitals twice changes
            // nothing more.
            EXPECT_EQ(ToUpperCodePoint(upper), upper) << std::hex << static_cast<unsigned>(c);
        }
}

// ---- Bad language files ----------------------------------------------------------------------

// A broken language element ahead of a good English one, which must still be read.
std::string BeforeGoodEnglish(const std::string& broken) {
    // The good English has id 1 while the broken elements that carry a number have 0, so the
    // applied id tells which element was used.
    return "<texts>" + broken +
           R"x(<language name="English" caption="English" flag="gb" id="1">
                 <phrase name="greeting" text="Hello"/></language></texts>)x";
}

// One faulty file, the language asked for, and what must be left afterwards. A language element
// that is refused adds no entry to the names.
struct BadFile {
    const char* what;
    std::optional<std::string> xml;  // nullopt: no file at all
    const char* request;
    int appliedId;                   // -1: nothing applied
    std::vector<std::string> names;  // registered, in order
    bool warns;
};

TEST_F(LocalizationTest, ABadLanguageFileLeavesLookupsOnTheirDefaultsAndTheRestIsRead) {
    const std::vector<std::string> english = {"English"};
    // Where German is broken and also requested, the read ends on English with id 1. The id "0x"
    // is refused although it starts with a digit, so the whole attribute has to be a number.
    const BadFile cases[] = {
        {"no file", std::nullopt, "English", -1, {}, true},
        {"not well formed", R"x(<texts><language name="English" caption="English" flag="gb" id="0">)x",
         "English", -1, {}, true},
        {"not a texts document", R"x(<strings><language name="English" caption="English" flag="gb" id="0"/></strings>)x",
         "English", -1, {}, true},
        {"a language without a name", BeforeGoodEnglish(R"x(<language caption="X" flag="x" id="0"/>)x"),
         "English", 1, english, true},
        {"a language with an empty name", BeforeGoodEnglish(R"x(<language name="" caption="X" flag="x" id="0"/>)x"),
         "English", 1, english, true},
        {"a language without a caption", BeforeGoodEnglish(R"x(<language name="German" flag="de" id="0"/>)x"),
         "German", 1, english, true},
        {"a language without a flag", BeforeGoodEnglish(R"x(<language name="German" caption="Deutsch" id="0"/>)x"),
         "German", 1, english, true},
        {"a language without an id", BeforeGoodEnglish(R"x(<language name="German" caption="Deutsch" flag="de"/>)x"),
         "German", 1, english, true},
        {"a non-numeric id", BeforeGoodEnglish(R"x(<language name="German" caption="Deutsch" flag="de" id="two"/>)x"),
         "German", 1, english, true},
        {"an id with trailing letters", BeforeGoodEnglish(R"x(<language name="German" caption="D" flag="de" id="0x"/>)x"),
         "German", 1, english, true},
        // Neither the language nor English: the fallback reads the file once more and gives up.
        {"no English to fall back on", R"x(<texts><language name="German" caption="Deutsch" flag="de" id="0"/></texts>)x",
         "Klingon", -1, {"German", "German"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tables from the case before would answer the request without the new file being read.
        RebuildManagers();
        std::error_code ec;
        // A case without xml writes nothing, so a file still in the folder would be read in its
        // place.
        fs::remove(folder / "languages.xml", ec);
        if (c.xml) WriteLanguages(*c.xml);
        // Keeps the warnings check below to this case alone.
        warnings.clear();

        ReadToEnd(c.request);
        EXPECT_EQ(LocalizationManager::CurrentLangId(), c.appliedId);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(!warnings.empty(), c.warns);
        EXPECT_EQ(LocalizationManager::GetText("greeting", "Hi"), c.appliedId >= 0 ? "Hello" : "Hi");
        // None of these files has the key "ok", and without a default the lookup gives the key
        // back.
        EXPECT_EQ(LocalizationManager::GetText("ok"), "ok");
    }
}

TEST_F(LocalizationTest, ARepeatedOrReservedPhraseNameKeepsTheFirstTextAndTheElementsId) {
    // The attributes are in the table before the phrases, so the phrase named "id" meets an
    // existing entry and its "5" is dropped. The second "greeting" loses to the first in the same
    // way.
    WriteLanguages(R"x(<texts><language name="English" caption="English" flag="gb" id="0">
        <phrase name="greeting" text="Hello"/>
        <phrase name="greeting" text="Bye"/>
        <phrase name="id" text="5"/>
        <phrase text="no key"/>
        <phrase name="noText"/>
        <comment>not a phrase</comment>
      </language></texts>)x");
    ReadToEnd("English");

    EXPECT_EQ(LocalizationManager::GetText("greeting"), "Hello");
    EXPECT_EQ(LocalizationManager::CurrentLangId(), 0);
    // A phrase without a text is not stored as an empty one. The key stays missing, so the default
    // is used.
    EXPECT_EQ(LocalizationManager::GetText("noText", "default"), "default");
    EXPECT_EQ(LocalizationManager::GetText("comment"), "comment");
    // A lower bound only: the test does not fix which of the odd elements are reported, or how
    // often.
    EXPECT_GE(warnings.size(), 3u);
}

// ---- The manager's life --------------------------------------------------------------------

TEST_F(LocalizationTest, TheFirstManagerIsTheInstanceAndASecondStaysUnregistered) {
    EXPECT_EQ(LocalizationManager::Instance(), manager);
    auto& other = scene.CreateObject("other");
    other.AddComponent<LocalizationManager>();
    EXPECT_EQ(LocalizationManager::Instance(), manager);

    scene.Destroy(*scene.Find("managers"));
    scene.Step(Frame);
    // The second manager is still in the scene here, yet it does not take over as the instance.
    EXPECT_EQ(LocalizationManager::Instance(), nullptr);
}

TEST_F(LocalizationTest, AReadOnAnotherComponentStopsWhenTheManagerGoes) {
    WriteLanguages(ThreeLanguages);
    auto& ownerObject = scene.CreateObject("owner");
    auto& owner = ownerObject.AddComponent<TaskOwner>();
    // The task belongs to another component, so destroying the manager does not end it. The read
    // itself has to notice that the instance has gone.
    auto task = owner.StartTask(LocalizationManager::ReadLangXml("Russian"));
    scene.Step(Frame);
    ASSERT_TRUE(task.IsRunning());

    scene.Destroy(*scene.Find("managers"));
    scene.Step(Frame);  // the manager leaves at the end of this frame
    // This is the third step since the start, while a full read of three languages needs four. The
    // task can therefore only have ended because the manager left.
    scene.Step(Frame);
    EXPECT_FALSE(task.IsRunning());
}

// Uses no fixture, because the fixture would create a manager. The read ends before its first
// wait, so the scene is not stepped at all.
TEST(LocalizationWithoutManagerTest, LookupsGiveTheirDefaultOrKeyAndAReadEndsAtOnce) {
    engine::Scene scene;
    auto& object = scene.CreateObject("owner");
    auto& owner = object.AddComponent<TaskOwner>();
    ASSERT_EQ(LocalizationManager::Instance(), nullptr);

    auto task = owner.StartTask(LocalizationManager::ReadLangXml("English"));
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(LocalizationManager::GetText("timeLabel", "Time"), "Time");
    EXPECT_EQ(LocalizationManager::GetText("continueDialog"), "continueDialog");
    EXPECT_EQ(LocalizationManager::GetText("", "x"), "");
    EXPECT_EQ(LocalizationManager::CurrentLangId(), -1);
    EXPECT_TRUE(LocalizationManager::AvailableLanguages().empty());
}

// ---- Fetching the file and the system language ---------------------------------------------

TEST_F(LocalizationTest, AFileRequestCompletesOnALaterFrameAndKnowsOnlyFiles) {
    // The space in the folder name is there to test that a file URL works with the space as it is
    // and with %20.
    const fs::path spaced = folder / "with space";
    fs::create_directories(spaced);
    std::ofstream(spaced / "a.txt", std::ios::binary) << "bytes";
    const std::string path = (spaced / "a.txt").string();
    std::string escaped = path;
    escaped.replace(escaped.find(' '), 1, "%20");

    struct Case {
        std::string url;
        bool ok;
    };
    // A plain path, a file URL and a file URL with the host localhost all reach the same file. A
    // missing file and the http scheme both end with an error and no bytes.
    const Case cases[] = {
        {path, true},
        {"file://" + path, true},
        {"file://" + escaped, true},
        {"file://localhost" + path, true},
        {(folder / "missing.txt").string(), false},
        {"http://localhost/a.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The request is given the scene's clock, and it completes once that clock has moved on
        // from the frame of sending.
        engine::WebRequest request(c.url, scene.Time());
        EXPECT_FALSE(request.IsDone());
        request.Send();
        EXPECT_TRUE(request.IsSent());
        EXPECT_FALSE(request.IsDone()) << "done in the frame it was sent";
        scene.Step(Frame);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Error().empty(), c.ok) << request.Error();
        EXPECT_EQ(request.Bytes(), c.ok ? "bytes" : "");
    }
}

TEST_F(LocalizationTest, TheSystemLanguageComesFromTheLocaleInPosixOrder) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // An unset variable is kept as nullopt, apart from one that is set but empty, so that both can
    // be restored as they were.
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // Removes the fixed "English" from SetUp, which would otherwise hide the locale.
    engine::Platform::SetSystemLanguage(std::nullopt);

    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG. The region, the encoding and the part
    // after @ do not count, so "tr_TR@euro" gives Turkish. A code that is not known, such as "xx",
    // gives English.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "German"},
        {nullptr, nullptr, "pt_BR", "Portuguese"},
        {nullptr, nullptr, "uk_UA.UTF-8", "Ukrainian"},
        {nullptr, nullptr, "tr_TR@euro", "Turkish"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "French"},
        {"ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "Russian"},
        {"", nullptr, "pl_PL", "Polish"},  // an empty variable does not count
        {nullptr, nullptr, "C.UTF-8", "English"},
        {nullptr, nullptr, "xx_YY", "English"},
        {nullptr, nullptr, nullptr, "English"},
    };
    for (const auto& c : cases) {
        // In the same order as the names in "saved", because the loop below pairs the two by
        // index.
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(saved[static_cast<std::size_t>(i)].name, values[i], 1);
            else
                ::unsetenv(saved[static_cast<std::size_t>(i)].name);
        }
        EXPECT_EQ(engine::Platform::SystemLanguage(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
    // The last case left all three variables unset, which gives English, so "Italian" can only
    // come from the override.
    engine::Platform::SetSystemLanguage("Italian");
    EXPECT_EQ(engine::Platform::SystemLanguage(), "Italian");

    // The environment belongs to the whole process, so later tests would see the changes. The
    // checks above do not stop the test when they fail, so this loop is still reached.
    for (const auto& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

}  // namespace
}  // namespace klondike::testing
