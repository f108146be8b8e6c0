#include "host/project/DatabaseError.h"

#include "host/project/ProjectAddress.h"

#include <gtest/gtest.h>

namespace schedules::host::testing {

namespace {

std::string Told(const char* address, const char* text, const char* code = "")
{
    return DatabaseError(ProjectAddress(address), QSqlError("driver says", text, QSqlError::StatementError, code))
        .what();
}

} // namespace

TEST(DatabaseError, NeverTellsThePassword)
{
    EXPECT_EQ(Told("postgresql://me:se%20cret@host/plant", "bad option password='se cret'"),
              "postgresql://me@host/plant: bad option password='***'");
}

TEST(DatabaseError, IsTheFirstLineOfWhatAServerSays)
{
    EXPECT_EQ(Told("postgresql://host/plant", "ERROR:  no such thing\nLINE 1: SELECT\n"),
              "postgresql://host/plant: no such thing");
}

TEST(DatabaseError, IsTheDriversWhenTheDatabaseSaysNothing)
{
    EXPECT_EQ(Told("/plant", ""), "/plant: driver says");
}

TEST(DatabaseError, OfAFileIsKnownByItsCode)
{
    EXPECT_EQ(Told("/plant", "x", "5"), "/plant is locked by another program; try again");
    EXPECT_EQ(Told("/plant", "x", "1032"), "/plant cannot be changed: it is read-only");
    EXPECT_EQ(Told("/plant", "disk I/O error", "778"), "/plant cannot be read or written: disk I/O error");
    EXPECT_EQ(Told("/plant", "disk I/O error", "4874"), "/plant cannot be written: the disk is full");
    EXPECT_EQ(Told("/plant", "x", "13"), "/plant cannot be written: the disk is full");
    EXPECT_EQ(Told("/plant", "x", "11"), "/plant is damaged");
}

} // namespace schedules::host::testing
