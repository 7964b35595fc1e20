// The built-in table: the text files in table order.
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
