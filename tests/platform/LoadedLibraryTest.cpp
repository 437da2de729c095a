/*
 * Calls a real function found in the C library, then checks that a missing function and a missing
 * library are each named in the error, along with the library searched.
 */
#include "platform/LoadedLibrary.h"

#include <gmock/gmock.h>

#include <cstring>

namespace hf {
namespace {

TEST(LoadedLibrary, FindsAFunctionAndNamesWhatIsMissing) {
    const LoadedLibrary c("libc.so.6");
    EXPECT_EQ(c.Find<decltype(&std::strlen)>("strlen")("four"), 4u);
    EXPECT_THAT([&] { c.Find<decltype(&std::strlen)>("no_such_function"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libc.so.6 has no no_such_function")));
    EXPECT_THAT([] { LoadedLibrary("libhenfall_absent.so.9"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot open libhenfall_absent.so.9")));
}

}  // namespace
}  // namespace hf
