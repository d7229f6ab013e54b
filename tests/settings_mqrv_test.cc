#include "settings.h"
#include "testutil.h"
TEST(Placeholder, Builds) { EXPECT_EQ(sizeof(patcharea), 212u); }
