// The built-in table: the text files in table order, and the lookups of its
// records, which need nothing but the records themselves.
#include "game/string_table.h"

StringRecordBlock StringRecords0001_0399();
StringRecordBlock StringRecords0400_0748();
StringRecordBlock StringRecords0749_1027();
StringRecordBlock StringRecords1028_1225();

const std::vector<StringRecordBlock>& BuiltInStringBlocks() {
    static const std::vector<StringRecordBlock> blocks = {
        StringRecords0001_0399(),
        StringRecords0400_0748(),
        StringRecords0749_1027(),
        StringRecords1028_1225(),
    };
    return blocks;
}

const std::vector<const StringRecord*>& CStringTable::AllRecords() {
    static const std::vector<const StringRecord*> all = [] {
        std::vector<const StringRecord*> v;
        for (const StringRecordBlock& block : BuiltInStringBlocks())
            for (size_t i = 0; i < block.count; ++i) v.push_back(&block.records[i]);
        return v;
    }();
    return all;
}

const StringRecord* CStringTable::Find(int id) {
    for (const StringRecord* r : AllRecords())
        if (r->id == id) return r;
    return nullptr;
}
