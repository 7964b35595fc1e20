/*
 * Checks that a sound id can be used directly as an index into the table and that one threshold id
 * divides streamed sounds from the others, then compares a few file names and constants word for
 * word.
 */
#include "game/sound_table.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SoundTable, RecordIndexIsIdAndOnlyNarrationsStream) {
    for (int i = 0; i < kSoundCount; ++i) {
        EXPECT_EQ(kSoundTable[i].id, i);
        EXPECT_EQ(kSoundTable[i].streamed, i >= kFirstStreamedSound ? 1u : 0u) << i;
        EXPECT_EQ(std::strncmp(kSoundTable[i].name, "eSound_", 7), 0) << i;
    }
}

TEST(SoundTable, TellingRows) {
    EXPECT_STREQ(kSoundTable[eSound_BIRD2].file, "bIRD2.wav");
    EXPECT_STREQ(kSoundTable[eSound_Ohkid_First].file, "Child1.ogg");
    EXPECT_STREQ(kSoundTable[eSound_TinyChime].file, "chime3bX.ogg");
    // Two ids may share one file, so a file name does not identify a sound.
    EXPECT_STREQ(kSoundTable[eSound_Creek].file, kSoundTable[eSound_Rain].file);
    EXPECT_STREQ(kSoundTable[eSound_Narrator_End4].file, "end4.ogg");
    EXPECT_EQ(kFirstClickSound, 95);
    EXPECT_EQ(kLastClickSound, 99);
    EXPECT_STREQ(kSongFiles[kMenuSong], "menu.ogg");
    EXPECT_STREQ(kSongFiles[4], "song4.ogg");
}
