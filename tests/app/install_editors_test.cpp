// The editors program's wiring: the tools on the game screen, the village's
// page on the debugger, and the game's debug lines printed there, cut at the
// debugger's 259 characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/install_game.h"
#include "game/debug_info.h"
#include "tools/debugger.h"
#include "tools/developer_tools.h"

namespace {

TEST(InstallEditors, TheToolsComeInWithTheVillagePageAndTheDebugLines) {
    CDebugger& debugger = CDebugger::GetInstance();
    debugger.Reset();
    EXPECT_EQ(CDeveloperTools::Get(), nullptr) << "the player's program has none";
    InstallEditors();
    EXPECT_NE(CDeveloperTools::Get(), nullptr);
    EXPECT_EQ(debugger.GetPageCount(), 1);

    const ruaPoint before = debugger.GetCursor();
    const std::string longLine(300, 'v');
    DebugPrint("%s!", longLine.c_str());
    EXPECT_EQ(std::strlen(debugger.GetLastLine()), 259u);
    EXPECT_EQ(debugger.GetCursor(), before + ruaPoint(0, 16));
    SetDebugPrintSink(nullptr);
    debugger.Reset();
}

}  // namespace
