#include "sim/villagers/villager.h"

#include <cstring>

#include "engine/game.h"
#include "game/text_manager.h"
#include "sim/behaviours/behavior.h"

bool CVillager::StartBehavior(BehaviorId id, const CBehaviorArgs& args) {
    behavior_ = id;
    return CBehavior::GetInstance().Execute(*this, id, args);
}

void CVillager::SetBehaviorLabel(const char* text) {
    size_t len = 0;
    while (text && len < kLabelSize - 1 && text[len] != '\0') ++len;
    if (len) std::memcpy(label_, text, len);
    label_[len] = '\0';
}

void CVillager::SetBehaviorLabelId(int stringId) {
    CTextManager* texts = CTextManager::GetInstance();
    SetBehaviorLabel(texts ? texts->GetString(stringId) : "");
}

float CVillager::GetDrawScale() const {
    return identity_.IsChild() ? static_cast<float>(identity_.GetAge()) / 700.0f + 0.5f : 1.0f;
}

ruaPoint CVillager::GetFeetPoint() const {
    float scale = GetDrawScale();
    return ruaPoint(x_ + static_cast<int>(kFeetX * scale), y_ + static_cast<int>(kFeetY * scale));
}

void CVillager::SetFeetPoint(int x, int y) {
    float scale = GetDrawScale();
    x_ = x - static_cast<int>(kFeetX * scale);
    y_ = y - static_cast<int>(kFeetY * scale);
}

void CVillager::StopMoving() {
    vx_ = vy_ = 0;
    remainderX_ = remainderY_ = 0;
    pose_.Stop();
}

void CVillager::ResetPose() {
    static const int kFacings[4] = {0, 1, 3, 2};
    bodyPosition_ = eBodyPosition_Upright;
    bodyFrame_ = CPoseTable::kFirstIdleBody + randN(5);
    facing_ = head_ = kFacings[randN(4)];
}

bool CVillager::SetCarriedItem(int item) {
    carriedItem_ = item;
    return true;
}

void CVillager::StartIdle() {
    vx_ = vy_ = 0;
    pose_.Stop();
    SetBehaviorLabelId(261);  // eSayNothing
}

void CVillager::StartPose(int sequence, bool reverse, float step) {
    vx_ = vy_ = 0;
    pose_.Start(sequence, reverse, step);
}
