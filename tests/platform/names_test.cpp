/*
 * Checks that enumerators and types are named as written, and that a value without an enumerator
 * has an empty name.
 */
#include "platform/names.h"

#include <gtest/gtest.h>

namespace {

enum class Side { Left, Right };

TEST(Names, AnEnumerationInAnAnonymousNamespaceIsNamedAsWrittenAndItsOtherValuesNotAtAll) {
    EXPECT_EQ(kEnumeratorNames<Side>[0], "Left");
    EXPECT_EQ(kEnumeratorNames<Side>[1], "Right");
    EXPECT_EQ(kEnumeratorNames<Side>[2], "");
    EXPECT_EQ(TypeName<Side>().substr(TypeName<Side>().rfind(':') + 1), "Side");
}

}  // namespace
