// Listener lists: order, and changes made by a listener while the list runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ListenerList.h"

namespace {

using engine::ListenerList;

TEST(ListenerList, RunsEveryListenerOnceInOrder) {
    ListenerList list;
    std::string calls;
    list.Run();  // nothing to run
    list.Add([&] { calls += 'a'; });
    list.Add([&] { calls += 'b'; });
    list.Run();
    list.Run();
    EXPECT_EQ(calls, "abab");
    EXPECT_EQ(list.size(), 2u);
    list.Clear();
    list.Run();
    EXPECT_EQ(calls, "abab");
    EXPECT_TRUE(list.empty());
}

// Each case: what the first listener does to the list while it runs, what the first run calls and what
// the next one calls.
TEST(ListenerList, ChangesMadeWhileRunningCountFromTheNextRun) {
    struct Case {
        const char* what;
        void (*change)(ListenerList& list, std::string& calls);
        const char* firstRun;
        const char* nextRun;
    };
    const Case cases[] = {
        {"adds", [](ListenerList& l, std::string& c) { l.Add([&c] { c += 'n'; }); }, "ab", "abn"},
        {"clears", [](ListenerList& l, std::string&) { l.Clear(); }, "ab", ""},
        {"replaces",
         [](ListenerList& l, std::string& c) {
             l.Clear();
             l.Add([&c] { c += 'n'; });
         },
         "ab", "n"},
    };
    for (const Case& test : cases) {
        ListenerList list;
        std::string calls;
        bool changed = false;
        list.Add([&] {
            calls += 'a';
            if (!changed) {
                changed = true;
                test.change(list, calls);
            }
        });
        list.Add([&] { calls += 'b'; });
        list.Run();
        EXPECT_EQ(calls, test.firstRun) << test.what;
        calls.clear();
        list.Run();
        EXPECT_EQ(calls, test.nextRun) << test.what;
    }
}

// The listener that clears the list is destroyed with it only once the run no longer needs it: its
// captures stay readable to the end of its call (the sanitizer build checks the memory).
TEST(ListenerList, AListenerMayClearTheListItIsRunningFrom) {
    ListenerList list;
    std::string seen;
    std::string captured = "kept alive";
    list.Add([&list, &seen, captured] {
        list.Clear();
        seen = captured;
    });
    list.Run();
    EXPECT_EQ(seen, "kept alive");
    EXPECT_TRUE(list.empty());
}

}  // namespace
