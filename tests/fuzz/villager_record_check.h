#pragma once
// What the saved-game fuzz target checks of the villager records in a game
// payload: every record up to the end marker (at most 150) reads safely, its
// texts end within their fields, out-of-range skill ids are ignored, and it
// saves back to its own bytes apart from the pads and the texts' last bytes
// (which saving writes as 0); a second read and save change nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/byte_io.h"
#include "game/saved_game_block.h"
#include "sim/villagers/villager_records.h"

namespace fuzz_support {

inline void VillagerCheck(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "villager record fuzz: %s\n", what);
    std::abort();
}

inline bool IsRecordPadOrTextEnd(size_t at) {
    static const size_t kFixed[] = {1, 2, 3, 47, 80, 105, 106, 107, 163, 193, 194, 195, 202, 203, 213, 214, 215, 229,
                                    230, 231};
    for (size_t f : kFixed)
        if (at == f) return true;
    return false;
}

inline void CheckVillagerRecords(const uint8_t* payload, size_t size) {
    using Rec = CVillagerSaveRecord;
    const size_t base = SavedGameLayout::kVillagers.offset;
    if (size < base + SavedGameLayout::kVillagers.size) return;
    ByteReader in(payload, size);
    for (int i = 0; i < 150; ++i) {
        const size_t at = base + static_cast<size_t>(i) * Rec::kSize;
        CVillagerIdentity id;
        CVillagerPhysiology ph;
        CVillagerSkills sk;
        CVillagerLikes likes;
        CVillagerDislikes dislikes;
        if (!Rec::Read(in, at, id, ph, sk, likes, dislikes)) break;
        VillagerCheck(std::strlen(id.GetName()) < CVillagerIdentity::kNameSize, "first name bound");
        VillagerCheck(std::strlen(id.GetFatherName()) < CVillagerIdentity::kParentNameSize, "father's name bound");
        VillagerCheck(std::strlen(id.GetMotherName()) < CVillagerIdentity::kParentNameSize, "mother's name bound");
        VillagerCheck(std::strlen(id.GetBabyFatherName()) < CVillagerIdentity::kNameSize, "baby's father bound");
        for (int skill : {id.GetInheritedSkill(), sk.GetPreferred()}) {
            if (skill >= 0 && skill < kSkillCount) continue;
            int sum = sk.Sum();
            sk.Set(skill, 100);
            sk.Add(skill, 100);
            VillagerCheck(sk.Sum() == sum && sk.Get(skill) == 0, "a skill id out of range was used");
        }
        (void)sk.GetBest(nullptr);
        std::vector<uint8_t> saved(Rec::kSize);
        ByteWriter out(saved.data(), saved.size());
        Rec::Write(out, 0, id, ph, sk, likes, dislikes);
        for (size_t b = 1; b < Rec::kSize; ++b)
            if (!IsRecordPadOrTextEnd(b)) VillagerCheck(saved[b] == payload[at + b], "a record does not save back");
        ByteReader again(saved.data(), saved.size());
        VillagerCheck(Rec::Read(again, 0, id, ph, sk, likes, dislikes), "a saved record does not read");
        std::vector<uint8_t> twice(Rec::kSize);
        ByteWriter out2(twice.data(), twice.size());
        Rec::Write(out2, 0, id, ph, sk, likes, dislikes);
        VillagerCheck(twice == saved, "a record saves differently the second time");
    }
}

}  // namespace fuzz_support
