// alarm_queue_test.cpp: alarms fire once, in time order then setting order, and can be cancelled.
#include "platform/core/alarm_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(AlarmQueue, FiresDueAlarmsInTimeThenSettingOrder) {
    AlarmQueue alarms;
    std::string fired;
    alarms.At(30, [&] { fired += "c"; });
    alarms.At(10, [&] { fired += "a"; });
    alarms.At(10, [&] { fired += "b"; });
    alarms.At(50, [&] { fired += "d"; });
    EXPECT_EQ(alarms.NextDue(), 10u);
    alarms.FireDue(9);
    EXPECT_EQ(fired, "");
    alarms.FireDue(30);
    EXPECT_EQ(fired, "abc");
    alarms.FireDue(30);
    EXPECT_EQ(fired, "abc");  // once only
    EXPECT_EQ(alarms.Pending(), 1u);
}

TEST(AlarmQueue, AlarmsSetWhileFiringFireIfAlreadyDue) {
    AlarmQueue alarms;
    std::string fired;
    alarms.At(10, [&] {
        fired += "a";
        alarms.At(5, [&] { fired += "late"; });   // already due: fires in the same pass
        alarms.At(100, [&] { fired += "later"; });
    });
    alarms.FireDue(20);
    EXPECT_EQ(fired, "alate");
    EXPECT_EQ(alarms.NextDue(), 100u);
}

TEST(AlarmQueue, CancelledAlarmsNeverFire) {
    AlarmQueue alarms;
    int fired = 0;
    AlarmQueue::AlarmId id = alarms.At(10, [&] { ++fired; });
    EXPECT_TRUE(alarms.Cancel(id));
    EXPECT_FALSE(alarms.Cancel(id));
    alarms.FireDue(100);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(alarms.NextDue().has_value());
}

}  // namespace
}  // namespace platform
