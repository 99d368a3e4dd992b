// Our TAGLINK stand-in itself, where the other tests count on it behaving as
// the host's library does.
#include <gtest/gtest.h>

#include "taglink.h"
#include "tolvar_library.h"

namespace {

template <class F> F StandIn(const char* name) {
    Tolvar(); // brings TAGLINK.dll along
    // Through void(*)() so the compiler accepts the change of function type.
    return reinterpret_cast<F>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA("TAGLINK.dll"), name)));
}

TEST(TagLinkStandIn, ClosingASessionReleasesTheTagsFoundInIt) {
    TagLink::Reset();
    TagLink::AddTag("Level", 1, 5.0);
    auto open = StandIn<decltype(&OpenTagSession)>("OpenTagSession");
    auto find = StandIn<decltype(&FindTag)>("FindTag");
    auto close = StandIn<decltype(&CloseTagSession)>("CloseTagSession");
    ASSERT_TRUE(open && find && close);

    TagSession closing = open(0, 0), staying = open(0, 0);
    ASSERT_NE(find(closing, "Level"), 0u);
    ASSERT_NE(find(closing, "Level"), 0u);
    TagHandle kept = find(staying, "Level");
    ASSERT_NE(kept, 0u);
    EXPECT_EQ(TagLink::OpenHandles(), 5);

    EXPECT_TRUE(close(closing));
    // The other session and its tag stay open.
    EXPECT_EQ(TagLink::OpenHandles(), 2);
    EXPECT_EQ(StandIn<decltype(&ReadTagReal)>("ReadTagReal")(staying, kept), 5.0);
    EXPECT_TRUE(close(staying));
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

} // namespace
