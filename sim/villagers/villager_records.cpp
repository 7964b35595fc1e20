#include "sim/villagers/villager_records.h"

#include <cstdio>
#include <cstring>

#include "engine/byte_io.h"
#include "engine/game.h"

namespace {
void CopyName(char* out, size_t size, const char* name, size_t limit) {
    size_t n = 0;
    if (name)
        while (n < limit && n + 1 < size && name[n]) ++n;
    if (n) std::memcpy(out, name, n);
    out[n] = '\0';
}
}  // namespace

void CVillagerIdentity::Init() {
    *this = CVillagerIdentity();
    sex = randN(100) > 49 ? 1 : 0;
    firstNameIndex = randN(99) + 1;
    familyIndex = randN(99) + 1;
    clothes = randN(30);
    look = randN(30);
}

void CVillagerIdentity::ChooseName(int family) {
    firstNameIndex = randN(123) + 1;
    familyIndex = family != -1 ? family : randN(50) + 1;
    std::snprintf(firstName, sizeof firstName, "%s%d", sex == 1 ? "Ana" : "Ko", firstNameIndex);
}

bool CVillagerIdentity::IsElder() const { return age >= 1000; }
void CVillagerIdentity::SetName(const char* name) { CopyName(firstName, sizeof firstName, name, 24); }
void CVillagerIdentity::SetFatherName(const char* name) { CopyName(fatherName, sizeof fatherName, name, 24); }
void CVillagerIdentity::SetMotherName(const char* name) { CopyName(motherName, sizeof motherName, name, 24); }

void CVillagerPhysiology::Init(int) { *this = CVillagerPhysiology(); }

void CVillagerPhysiology::SetHealth(int h, int c) {
    if (h > 0) {
        health = h > 100 ? 100 : h;
        cause = -1;
    } else {
        health = 0;
        cause = c;
    }
}

void CVillagerSkills::Init() { *this = CVillagerSkills(); }

void CVillagerSkills::Set(int skill, int value) {
    if (skill < 0 || skill >= kCount) return;
    values[skill] = value < 0 ? 0 : value > 100 ? 100 : value;
}

void CVillagerTopics::Clear() { topics[0] = topics[1] = topics[2] = -1; }
bool CVillagerTopics::Contains(int t) const { return topics[0] == t || topics[1] == t || topics[2] == t; }
bool CVillagerTopics::Add(int t) {
    if (Contains(t)) return false;
    for (int32_t& e : topics)
        if (e == -1) {
            e = t;
            return true;
        }
    return false;
}
bool CVillagerTopics::Remove(int t) {
    for (int32_t& e : topics)
        if (e == t) {
            e = -1;
            return true;
        }
    return false;
}

void CVillagerLikes::Randomize() {
    Clear();
    int n = (randN(100) < 25) + (randN(100) < 25);
    for (int i = 0; i < n; ++i) {
        int t;
        do t = randN(79);
        while (Contains(t));
        Add(t);
    }
}

void CVillagerDislikes::Randomize(const CVillagerLikes& likes) {
    Clear();
    int n = (randN(100) < 25) + (randN(100) < 25);
    for (int i = 0; i < n; ++i) {
        int t;
        do t = randN(79);
        while (Contains(t) || likes.Contains(t));
        Add(t);
    }
}

void CVillagerSaveRecord::Write(const CVillagerIdentity& id, const CVillagerPhysiology& body,
                                const CVillagerSkills& skills, const CVillagerLikes& likes,
                                const CVillagerDislikes& dislikes) {
    std::memset(bytes, 0, kSize);
    ByteWriter w(bytes, kSize);
    w.U8(0, 1);
    w.I32(4, id.age);
    w.I32(8, id.sex);
    w.I32(12, id.firstNameIndex);
    w.I32(16, id.familyIndex);
    w.Bytes(20, id.firstName, 28);
    w.I32(48, id.look);
    w.I32(52, id.clothes);
    w.Bytes(56, id.fatherName, 25);
    w.Bytes(81, id.motherName, 25);
    w.I32(108, id.fatherLook);
    w.I32(112, id.fatherClothes);
    w.I32(116, id.motherLook);
    w.I32(120, id.motherClothes);
    w.I32(184, body.health);
    w.I32(188, body.cause);
    w.U8(192, body.chief);
    w.U8(200, body.chiefCandidate);
    w.U8(201, body.sick);
    w.I32(204, body.conceptionAge);
    w.I32(208, body.babyCount);
    w.U8(212, body.keepBody);
    w.I32(216, body.dropX);
    w.I32(220, body.dropY);
    w.I32(224, body.job);
    w.I32(232, body.jumpHeight);
    for (int i = 0; i < 5; ++i) w.I32(236 + size_t(i) * 4, skills.values[i]);
    w.I32(256, skills.preferred);
    for (int i = 0; i < 3; ++i) w.I32(260 + size_t(i) * 4, likes.topics[i]);
    for (int i = 0; i < 3; ++i) w.I32(272 + size_t(i) * 4, dislikes.topics[i]);
}

bool CVillagerSaveRecord::Read(CVillagerIdentity* id, CVillagerPhysiology* body, CVillagerSkills* skills,
                               CVillagerLikes* likes, CVillagerDislikes* dislikes) const {
    ByteReader r(bytes, kSize);
    id->age = r.I32(4);
    id->sex = r.I32(8);
    id->firstNameIndex = r.I32(12);
    id->familyIndex = r.I32(16);
    r.Text(20, 28, id->firstName, sizeof id->firstName);
    id->look = r.I32(48);
    id->clothes = r.I32(52);
    r.Text(56, 25, id->fatherName, sizeof id->fatherName);
    r.Text(81, 25, id->motherName, sizeof id->motherName);
    id->fatherLook = r.I32(108);
    id->fatherClothes = r.I32(112);
    id->motherLook = r.I32(116);
    id->motherClothes = r.I32(120);
    body->health = r.I32(184);
    body->cause = r.I32(188);
    body->chief = r.U8(192);
    body->chiefCandidate = r.U8(200);
    body->sick = r.U8(201);
    body->conceptionAge = r.I32(204);
    body->babyCount = r.I32(208);
    body->keepBody = r.U8(212);
    body->dropX = r.I32(216);
    body->dropY = r.I32(220);
    body->job = r.I32(224);
    body->jumpHeight = r.I32(232);
    for (int i = 0; i < 5; ++i) skills->values[i] = r.I32(236 + size_t(i) * 4);
    skills->preferred = r.I32(256);
    for (int i = 0; i < 3; ++i) likes->topics[i] = r.I32(260 + size_t(i) * 4);
    for (int i = 0; i < 3; ++i) dislikes->topics[i] = r.I32(272 + size_t(i) * 4);
    return r.Ok();
}
