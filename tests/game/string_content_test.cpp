// Checks over the whole built-in table: every text is there, uses only the
// characters the fonts have, only the placeholders its callers fill, and fits
// where the game shows it; texts other parts rely on are word for word.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/string_table.h"
#include "tests/game/string_quoted_texts.h"

namespace {

bool In(int id, int lo, int hi) { return id >= lo && id <= hi; }

// The brace groups of a text, each with its braces.
std::vector<std::string> BraceGroups(const char* text) {
    std::vector<std::string> groups;
    for (const char* p = std::strchr(text, '{'); p; p = std::strchr(p + 1, '{')) {
        const char* end = std::strchr(p, '}');
        groups.emplace_back(p, end ? end - p + 1 : std::strlen(p));
    }
    return groups;
}

bool IsEventText(int id) { return In(id, 760, 1027); }

bool AllowsName(int id) { return id == 100 || In(id, 158, 233) || IsEventText(id); }
bool AllowsName2(int id) { return In(id, 205, 207) || id == 229 || In(id, 878, 882) || In(id, 922, 933); }
bool AllowsForms(int id) {
    return id == 160 || id == 199 || In(id, 419, 422) || In(id, 425, 430) || In(id, 432, 439) || id == 442 || IsEventText(id);
}
bool AllowsAward(int id) {
    static const std::set<int> ids = {786, 788, 790, 792, 850, 856, 863, 864, 889, 896, 903, 983, 984, 1027};
    return ids.count(id) > 0;
}

bool PlaceholderAllowed(int id, const std::string& group) {
    static const std::set<std::string> forms = {"{He/She}", "{he/she}", "{his/her}", "{him/her}", "{himself/herself}"};
    if (group == "{name}") return AllowsName(id);
    if (group == "{name2}") return AllowsName2(id);
    if (group == "{award}") return AllowsAward(id);
    if (forms.count(group)) return AllowsForms(id);
    if (group == "{He/she}") return id == 935;
    if (group == "{old master/old crone}") return id == 958;
    return false;
}

// Labels of what a villager is doing; the villager keeps at most 39
// characters of its label. The others in these ranges are remarks.
bool IsBehaviourLabel(int id) {
    static const std::set<int> remarks = {306, 309, 323, 324, 325, 326, 333, 334, 335, 336, 337, 338, 339, 372,
                                          464, 1157, 1158, 1159, 1160};
    if (remarks.count(id)) return false;
    return In(id, 260, 372) || In(id, 395, 402) || In(id, 457, 570) || In(id, 1136, 1168);
}

TEST(StringContent, EveryTextIsPresentAndPrintable) {
    for (const StringRecord* r : CStringTable::AllRecords()) {
        ASSERT_NE(r->defaultText, nullptr) << r->id;
        EXPECT_GT(std::strlen(r->defaultText), 0u) << r->id << " " << r->name;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(r->defaultText); *p; ++p) {
            bool ok = *p == '\n' || (*p >= 32 && *p <= 127) || *p >= 162;
            EXPECT_TRUE(ok) << r->id << " has character " << int(*p);
        }
    }
}

TEST(StringContent, OnlyThePlaceholdersItsCallersFill) {
    for (const StringRecord* r : CStringTable::AllRecords())
        for (const std::string& g : BraceGroups(r->defaultText))
            EXPECT_TRUE(PlaceholderAllowed(r->id, g)) << r->id << " " << r->name << ": " << g;
}

TEST(StringContent, PrintfConversionsOnlyWhereTheCallerFormats) {
    const std::set<int> formats = {61, 335, 464};
    for (const StringRecord* r : CStringTable::AllRecords())
        EXPECT_EQ(HasFormatConversions(r->defaultText), formats.count(r->id) > 0) << r->id << " " << r->name;
    EXPECT_TRUE(SameFormatConversions(CStringTable::Find(61)->defaultText, "%i"));
    EXPECT_TRUE(SameFormatConversions(CStringTable::Find(335)->defaultText, "%d"));
    EXPECT_TRUE(SameFormatConversions(CStringTable::Find(464)->defaultText, "%d %02d"));
}

TEST(StringContent, TextsFitTheirFields) {
    for (const StringRecord* r : CStringTable::AllRecords()) {
        size_t len = std::strlen(r->defaultText);
        if (IsBehaviourLabel(r->id)) EXPECT_LE(len, 39u) << r->id << " " << r->defaultText;
        // Status-line texts get at most 255 characters with room for a number;
        // the topic lists are only ever cut into topics.
        if (r->id != 373 && r->id != 374) EXPECT_LE(len, In(r->id, 749, 1027) ? 1999u : 240u) << r->id;
        // Random tips are shown on the one status line.
        if (In(r->id, 1050, 1099)) EXPECT_LE(len, 60u) << r->id;
    }
    // A free save slot holds this text in a field of 20 characters.
    EXPECT_LE(std::strlen(CStringTable::Find(1125)->defaultText), 20u);
}

TEST(StringContent, QuotedTextsAreExact) {
    for (const QuotedText& q : kQuotedTexts) {
        const StringRecord* r = CStringTable::Find(q.id);
        ASSERT_NE(r, nullptr) << q.id;
        EXPECT_STREQ(r->defaultText, q.text) << q.id << " " << r->name;
    }
    EXPECT_STREQ(CStringTable::Find(47)->defaultText, "It looks like it could produce fruit...");
    EXPECT_STREQ(CStringTable::Find(775)->defaultText, "\"Thick as Pea Soup\"");
    EXPECT_STREQ(CStringTable::Find(801)->defaultText, "Another One of Those Barrels ");
}

TEST(StringContent, DuplicatedIdsHoldTheirSecondRecords) {
    std::vector<std::string> seconds;
    std::set<int> seen;
    for (const StringRecord* r : CStringTable::AllRecords())
        if (!seen.insert(r->id).second) seconds.push_back(std::to_string(r->id) + " " + r->defaultText);
    EXPECT_EQ(seconds, (std::vector<std::string>{"47 There is no fruit left.", "1046 Fully Researched",
                                                 "1137 Worried about food"}));
}

TEST(StringContent, TopicListsHoldSeventyNineTopics) {
    for (int id : {373, 374}) {
        std::string list = CStringTable::Find(id)->defaultText;
        std::vector<std::string> topics;
        size_t start = 0;
        for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
            topics.push_back(list.substr(start, comma - start));
        topics.push_back(list.substr(start));
        ASSERT_EQ(topics.size(), 79u) << id;
        for (const std::string& t : topics) EXPECT_EQ(t[0], ' ') << id << " '" << t << "'";
        EXPECT_EQ(topics[0], " ants");
        EXPECT_EQ(topics[4], " medicine");
        EXPECT_EQ(topics[39], " learning");
        EXPECT_EQ(topics[78], " nature");
    }
}

}  // namespace
