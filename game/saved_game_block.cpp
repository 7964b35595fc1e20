/*
 * Keeps the saved game twice over: as raw bytes, and as decoded fields for the parts the game
 * object owns. Assign fills both from a file image, while later changes to the fields reach the
 * bytes only through WriteOwnFields, so that must run before Data() is written out. Regions of
 * other owners are carried as they are.
 */
#include "game/saved_game_block.h"

#include <cmath>
#include <cstring>

#include "engine/byte_io.h"

using namespace SavedGameLayout;

namespace {

// The finite test also turns away NaN, so a damaged volume falls back to its default.
float VolumeOr(float v, float fallback) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f ? v : fallback; }

}  // namespace

bool isValidSpeedSetting(int32_t setting) {
    // Both 3 and 1002 (3 while stopped) pass, but 999 alone does not.
    for (int32_t s : {CGameSpeed::kFast, CGameSpeed::kNormal, CGameSpeed::kSlow})
        if (setting == s || setting == s + CGameSpeed::kStop) return true;
    return false;
}

void CSavedGameBlock::Assign(const uint8_t* data, size_t size) {
    // A block of the wrong size is ignored whole, leaving the previous game's bytes and fields in
    // place.
    if (!data || size != kSize) return;
    std::memcpy(bytes_.data(), data, kSize);

    ByteReader in(bytes_.data(), kSize);
    in.Bytes(kPlayerName.offset, playerName_, kPlayerNameSize);
    // Only a name with no terminator in its 24 bytes loses its last byte; otherwise the field is
    // kept as read.
    if (!std::memchr(playerName_, 0, kPlayerNameSize)) playerName_[kPlayerNameSize - 1] = '\0';
    scoreId = in.U32(kScoreId.offset);
    saveVersion = in.I32(kSaveVersion.offset);
    nextIslandEventTime = in.U32(kNextIslandEvent.offset);
    pathTopRearmTime = in.U32(kPathTopRearm.offset);
    lectureRearmTime = in.U32(kLectureRearm.offset);
    foodbinRearmTime = in.U32(kFoodbinRearm.offset);
    lastPopulationCheck = in.U32(kLastPopulationCheck.offset);

    CGameOptions o;
    o.difficulty = in.I32(kDifficulty.offset);
    if (o.difficulty < 0 || o.difficulty > 2) o.difficulty = 1;
    for (int i = 0; i < CGameOptions::kSongCount; ++i) o.songEnabled[i] = in.U8(kSongEnabled.offset + i);
    o.soundVolume = VolumeOr(in.F32(kSoundVolume.offset), CGameOptions::kDefaultSoundVolume);
    o.musicVolume = VolumeOr(in.F32(kMusicVolume.offset), CGameOptions::kDefaultMusicVolume);
    o.voiceVolume = VolumeOr(in.F32(kVoiceVolume.offset), CGameOptions::kDefaultVoiceVolume);
    o.speedSetting = in.I32(kSpeedSetting.offset);
    if (!isValidSpeedSetting(o.speedSetting)) o.speedSetting = CGameSpeed::kNormal;
    // The corrected options live only in the fields; the raw bytes keep the values from the file
    // until WriteOwnFields runs.
    options = o;
}

void CSavedGameBlock::WriteOwnFields() {
    ByteWriter out(bytes_.data(), kSize);
    out.Bytes(kPlayerName.offset, playerName_, kPlayerNameSize);
    out.U32(kScoreId.offset, scoreId);
    out.I32(kSaveVersion.offset, saveVersion);
    out.U32(kNextIslandEvent.offset, nextIslandEventTime);
    out.U32(kPathTopRearm.offset, pathTopRearmTime);
    out.U32(kLectureRearm.offset, lectureRearmTime);
    out.U32(kFoodbinRearm.offset, foodbinRearmTime);
    out.U32(kLastPopulationCheck.offset, lastPopulationCheck);
    out.I32(kDifficulty.offset, options.difficulty);
    for (int i = 0; i < CGameOptions::kSongCount; ++i) out.U8(kSongEnabled.offset + i, options.songEnabled[i]);
    out.F32(kSoundVolume.offset, options.soundVolume);
    out.F32(kMusicVolume.offset, options.musicVolume);
    out.F32(kVoiceVolume.offset, options.voiceVolume);
    out.I32(kSpeedSetting.offset, options.speedSetting);
}

void CSavedGameBlock::ClearReservedRecords() {
    // Clears 99 * 8 = 792 bytes, so the last 8 of the 800-byte region keep their contents.
    std::memset(bytes_.data() + kReservedRecords.offset, 0, kReservedRecordCount * kReservedRecordSize);
}

void CSavedGameBlock::SetPlayerName(const char* name) {
    size_t len = 0;
    while (name && len < kMaxNameLength && name[len] != '\0') ++len;
    // Zeroing the whole field first removes the tail of a longer old name and supplies the
    // terminator, as at most 20 of the 24 bytes are then filled. A null name leaves the field
    // empty.
    std::memset(playerName_, 0, kPlayerNameSize);
    if (len) std::memcpy(playerName_, name, len);
}
