#pragma once
// The filters the village-wide operations share: living villagers in use, a
// sex (-1 both) and the group flags (1 children, 2 adults who are not
// elderly, 4 the elderly).
#include "sim/villagers/villager.h"

namespace VillageFilters {

inline bool IsLivingInUse(const CVillager& v) { return v.IsActive() && v.GetPhysiology().IsLiving(); }

inline bool OfSex(const CVillager& v, int sex) { return sex == -1 || v.GetIdentity().GetSex() == sex; }

struct GroupRules {
    bool adultsWithoutPregnant = false;
    bool childrenEmptyHanded = false;
};

inline bool InGroups(const CVillager& v, int groupFlags, GroupRules rules = {}) {
    const CVillagerIdentity& id = v.GetIdentity();
    if (id.IsChild()) return (groupFlags & 1) != 0 && (!rules.childrenEmptyHanded || v.GetCarriedItem() == -1);
    if (id.IsElderly()) return (groupFlags & 4) != 0;
    if (rules.adultsWithoutPregnant && v.GetPhysiology().IsPregnant()) return false;
    return (groupFlags & 2) != 0;
}

}  // namespace VillageFilters
