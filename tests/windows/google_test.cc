// GoogleTest, built from Debian's copy of its sources. Its death tests need its thread support, so
// they go too.
#include <gtest/internal/gtest-port.h>
#undef GTEST_HAS_DEATH_TEST

#include <src/gtest-all.cc>
#include <src/gmock-all.cc>
