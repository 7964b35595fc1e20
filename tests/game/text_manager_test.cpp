/*
 * Checks the text manager and the message composer, both reached through their GetInstance
 * singletons. Each test starts with no instance of either; one that needs its own texts writes an
 * sm.xml to a temporary folder and makes a game pointing there before it asks for the manager. The
 * cases cover lookup by id, the filling of placeholders and the cut at the buffer size. The
 * composer expands single-character markers instead, under its own rule for the sex flag.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/log.h"
#include "game/message_composer.h"
#include "game/string_table.h"
#include "game/text_manager.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

using testing_support::TempDir;
using testing_support::WriteText;

namespace {

// A game object whose assets folder is a temporary folder, so the text
// manager reads the "sm.xml" a test writes there.
class AssetGame : public testing_support::TestGame {
public:
    explicit AssetGame(std::string folder) { assetsFolder = std::move(folder); }
};

class TextManagerFixture : public ::testing::Test {
protected:
    // A singleton outlives the test that made it, so one left over would bring that test's texts
    // into this one.
    void SetUp() override {
        ruaLog::Create((dir.Path() + "log.txt").c_str(), false);
        CMessageComposer::Destroy();
        CTextManager::Destroy();
    }
    void TearDown() override {
        CMessageComposer::Destroy();
        CTextManager::Destroy();
        game.reset();
        ruaLog::Destroy();
    }
    // The order matters: SetUp left no manager, so the file and the game must be in place before
    // GetInstance is called here.
    CTextManager* WithFile(const std::string& xml) {
        WriteText(dir.Path() + "sm.xml", xml);
        game = std::make_unique<AssetGame>(dir.Path());
        return CTextManager::GetInstance();
    }
    std::string Format(int size, int id, const char* name, bool first, int number, const char* name2,
                       bool first2) {
        // One char is kept even for size 0 so that data() points at storage; the '#' filling shows
        // in the result if the terminator is missing.
        std::string out(size > 0 ? size : 1, '#');
        CTextManager::GetInstance()->FormatString(out.data(), size, id, name, first, number, name2, first2);
        return out.c_str();
    }

    TempDir dir;
    std::unique_ptr<AssetGame> game;
};

TEST_F(TextManagerFixture, GetStringOfSpecialIds) {
    CTextManager* tm = CTextManager::GetInstance();
    EXPECT_STREQ(tm->GetString(0), "");
    for (int id : {-5, 31, 1227, 1232}) EXPECT_STREQ(tm->GetString(id), "Unknown String Id!!!!") << id;
    EXPECT_STREQ(tm->GetString(47), "It looks like it could produce fruit...");
    EXPECT_STREQ(tm->GetString(1125), "NEW PLAYER");
    EXPECT_EQ(tm->GetDefaultFont(), nullptr);
}

TEST_F(TextManagerFixture, ReadsTheAssetFolderFile) {
    CTextManager* tm = WithFile("<Texts>\n<Text id=\"eSayGamePaused\">PAUSE\n</Text>\n</Texts>\n");
    EXPECT_STREQ(tm->GetString(60), "PAUSE");
}

TEST_F(TextManagerFixture, FormatNamesAndForms) {
    EXPECT_EQ(Format(255, 205, "Ana", true, 0, "Bo", true), "Ana sees the remains of Bo.");
    EXPECT_EQ(Format(255, 205, "Ana", true, 0, nullptr, true), "Ana sees the remains of {name2}.");
    EXPECT_EQ(Format(255, 205, nullptr, true, 0, "Bo", true), "{name} sees the remains of Bo.");
    EXPECT_EQ(Format(255, 419, "Ana", true, 0, nullptr, true), "He feels better.");
    EXPECT_EQ(Format(255, 419, "Ana", false, 0, nullptr, true), "She feels better.");
    EXPECT_EQ(Format(255, 199, "Kai", false, 0, nullptr, true),
              "Kai sees a giant clam snapping at her feet.");
    // The sentence is 28 characters long, so finding it at size - 28 means that it ends the
    // message.
    EXPECT_EQ(Format(255, 786, nullptr, true, 250, nullptr, true).find("Your village gains 250 food."),
              Format(255, 786, nullptr, true, 250, nullptr, true).size() - 28);
}

TEST_F(TextManagerFixture, FormatOfLocalisedTemplates) {
    // {one/2/two} goes by the last flag and {a/b} by the first one. Unknown names, a lone brace
    // and {name} without a name stay as written.
    WithFile(
        "<Text id=\"eSayOK\">{one/2/two} and {a/b}</Text>"
        "<Text id=\"eSayYes\">{foo} { lone {name}</Text>"
        "<Text id=\"eSayNo\">{x}/y} {award}{award}</Text>");
    EXPECT_EQ(Format(255, 126, nullptr, true, 0, nullptr, true), "one and a");
    EXPECT_EQ(Format(255, 126, nullptr, false, 0, nullptr, false), "two and b");
    // The status line passes firstForm2 = true whatever the sex.
    EXPECT_EQ(Format(255, 126, nullptr, false, 0, nullptr, true), "one and b");
    EXPECT_EQ(Format(255, 135, nullptr, true, 0, nullptr, true), "{foo} { lone {name}");
    EXPECT_EQ(Format(255, 136, nullptr, true, -7, nullptr, true), "{x}/y} -7-7");
}

TEST_F(TextManagerFixture, FormatStopsAtTheSizeLimit) {
    // A size of 10 leaves 9 characters and the terminator. A ten-letter name is not cut: its
    // placeholder is copied as plain text, and that is cut after 9.
    EXPECT_EQ(Format(10, 100, "Ninechars", true, 0, nullptr, true), "Ninechars");
    EXPECT_EQ(Format(10, 100, "Tencharsxx", true, 0, nullptr, true), "{name} se");
    // A plain run that does not fit is cut; nothing after it is expanded.
    EXPECT_EQ(Format(12, 205, "Ana", true, 0, "Bo", true), "Ana sees th");
    EXPECT_EQ(Format(1, 205, "Ana", true, 0, "Bo", true), "");
    // Size 0 leaves no room even for a terminator, so the buffer must stay untouched.
    char guard[4] = {'x', 'y', 'z', 0};
    CTextManager::GetInstance()->FormatString(guard, 0, 205, "Ana", true, 0, "Bo", true);
    EXPECT_STREQ(guard, "xyz");
}

TEST_F(TextManagerFixture, ComposerExpandsMarkers) {
    CMessageComposer* mc = CMessageComposer::GetInstance();
    char out[64];
    // Here true gives "She", while in FormatString true picks the first form, "He".
    EXPECT_STREQ(mc->ExpandPronouns(out, sizeof(out), "& sees *.", "Ana", true), "She sees Ana.");
    EXPECT_STREQ(mc->ExpandPronouns(out, sizeof(out), "^ told + about *; & laughed", "Bo", false),
                 "he told him about Bo; He laughed");
    EXPECT_STREQ(mc->ExpandPronouns(out, sizeof(out), "plain 100% text", "Bo", false), "plain 100% text");
    // Seven characters fit beside the terminator, and unlike FormatString the composer cuts a name
    // in the middle.
    EXPECT_STREQ(mc->ExpandPronouns(out, 8, "*****", "Ana", true), "AnaAnaA");
    // The composer's templates have no record, so its template is the
    // unknown-id text, which holds no marker.
    EXPECT_STREQ(mc->Compose(out, sizeof(out), 3, "Ana", 5), "Unknown String Id!!!!");
    EXPECT_STREQ(mc->ComposeFrom1227(out, sizeof(out), 0, 5), "Unknown String Id!!!!");
    EXPECT_STREQ(mc->ComposeNamed(out, 6, 1, 2, "x"), "Unkno");
}

}  // namespace
