/*
 * Converts the settings to and from their fixed 136-byte record, with the offsets of
 * SettingsLayout in both directions. Read repairs slots and names in a temporary object before it
 * replaces the current one, while Write stores the fields as they stand. The slot accessors map
 * slots 1 to 5 to array indexes 0 to 4.
 */
#include "game/game_settings.h"

#include <cstring>

#include "engine/byte_io.h"

using namespace SettingsLayout;

namespace {

// Zero passes too, since it means no player: 5 stays 5, while 6 and -1 become 0.
int32_t SlotOrNone(int32_t slot) { return slot >= 0 && slot <= kSlotCount ? slot : 0; }
bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

}  // namespace

bool CGameSettings::Read(const uint8_t* data, size_t size) {
    if (!data || size != kSize) return false;
    ByteReader in(data, size);
    CGameSettings s;
    s.currentSlot = SlotOrNone(in.I32(kCurrentSlot.offset));
    s.previousSlot = SlotOrNone(in.I32(kPreviousSlot.offset));
    s.reserved = in.U8(kReserved.offset);
    s.fullScreen = in.U8(kFullScreen.offset);
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot 3 is index 2: its name starts at 10 + 2 x 21 = 52, and its used flag is at 115 + 2
        // = 117.
        in.Bytes(kSlotNames.offset + i * kNameSize, s.slotNames[i], kNameSize);
        s.slotNames[i][kNameSize - 1] = '\0';
        s.slotUsed[i] = in.U8(kSlotUsed.offset + i);
    }
    s.version = in.I32(kSettingsVersion.offset);
    s.newGameFlag = in.U8(kNewGameFlag.offset);
    in.Bytes(kReservedTail.offset, s.reservedTail, sizeof(s.reservedTail));
    s.creationTime = in.U32(kCreationTime.offset);
    s.creationTime2 = in.U32(kCreationTime2.offset);
    // On failure the object keeps its old values, because everything so far went into s.
    if (!in.Ok()) return false;
    *this = s;
    return true;
}

bool CGameSettings::Write(uint8_t* data, size_t size) const {
    if (!data || size != kSize) return false;
    ByteWriter out(data, size);
    out.I32(kCurrentSlot.offset, currentSlot);
    out.I32(kPreviousSlot.offset, previousSlot);
    out.U8(kReserved.offset, reserved);
    out.U8(kFullScreen.offset, fullScreen);
    for (int i = 0; i < kSlotCount; ++i) {
        out.Bytes(kSlotNames.offset + i * kNameSize, slotNames[i], kNameSize);
        out.U8(kSlotUsed.offset + i, slotUsed[i]);
    }
    out.I32(kSettingsVersion.offset, version);
    out.U8(kNewGameFlag.offset, newGameFlag);
    out.Bytes(kReservedTail.offset, reservedTail, sizeof(reservedTail));
    out.U32(kCreationTime.offset, creationTime);
    out.U32(kCreationTime2.offset, creationTime2);
    return out.Ok();
}

const char* CGameSettings::GetSlotName(int slot) const { return ValidSlot(slot) ? slotNames[slot - 1] : nullptr; }

void CGameSettings::SetSlotName(int slot, const char* name) {
    if (!ValidSlot(slot)) return;
    char* field = slotNames[slot - 1];
    size_t len = 0;
    while (name && len < kNameSize - 1 && name[len] != '\0') ++len;
    // Clearing the whole field leaves none of a longer old name in the saved record, and lets a
    // null name empty the slot.
    std::memset(field, 0, kNameSize);
    if (len) std::memcpy(field, name, len);
}

bool CGameSettings::IsSlotUsed(int slot) const { return ValidSlot(slot) && slotUsed[slot - 1] != 0; }

void CGameSettings::SetSlotUsed(int slot, bool used) {
    if (ValidSlot(slot)) slotUsed[slot - 1] = used ? 1 : 0;
}
