// Events: raising, unsubscribing, and handlers that change the list while it is raised.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Event.h"

using engine::Event;

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
    Event<int> e;
    EXPECT_FALSE(e.HasSubscribers());
    e.Raise(3);
}

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArgument) {
    Event<int> e;
    std::vector<int> seen;
    e.Subscribe([&](int v) { seen.push_back(v); });
    // The factor tells the two handlers apart: for the argument 2 they must leave 2 and then 20.
    e.Subscribe([&](int v) { seen.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(EventTest, HandlerUnsubscribingItselfDuringRaiseDoesNotBreakTheRaise) {
    Event<> e;
    std::vector<int> seen;
    // Declared before the handler that captures it by reference, because the id is known only once
    // Subscribe has returned.
    Event<>::Id first = 0;
    first = e.Subscribe([&] {
        seen.push_back(1);
        e.Unsubscribe(first);
    });
    e.Subscribe([&] { seen.push_back(2); });
    e.Subscribe([&] { seen.push_back(3); });
    e.Raise();
    e.Raise();
    // The first raise still reaches the two handlers after the one that left, giving 1, 2, 3; the
    // second raise gives 2, 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST(EventTest, HandlerRemovedByAnEarlierOneIsSkippedAndNewOnesWaitForTheNextRaise) {
    Event<> e;
    std::vector<int> seen;
    Event<>::Id second = 0;
    e.Subscribe([&] {
        seen.push_back(1);
        e.Unsubscribe(second);
        // Runs in each raise, so the second raise adds one more handler. That one waits as well,
        // which is why 9 appears once and not twice below.
        e.Subscribe([&] { seen.push_back(9); });
    });
    second = e.Subscribe([&] { seen.push_back(2); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    seen.clear();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 9}));
}

TEST(EventTest, UnsubscribeOwnerDropsAllOfItsHandlers) {
    Event<> e;
    int mine = 0, theirs = 0;
    // Only the address matters, as the key under which the two handlers are registered; the third
    // has no owner and stays.
    int owner = 0;
    e.Subscribe([&] { ++mine; }, &owner);
    e.Subscribe([&] { ++mine; }, &owner);
    e.Subscribe([&] { ++theirs; });
    e.UnsubscribeOwner(&owner);
    e.Raise();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}
