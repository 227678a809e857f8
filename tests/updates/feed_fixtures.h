#pragma once
// The two recorded feeds (tests/updates/feeds), one per encoding, for the
// tests that run over both, and the name each case gets in the test list.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lumeo {

inline constexpr const char* kFeedFixtures[] = {"feed_utf8.xml", "feed_gb2312.xml"};

// "feed_gb2312.xml" → "gb2312".
inline std::string FeedFixtureName(const ::testing::TestParamInfo<const char*>& info) {
    std::string_view name = info.param;
    name.remove_prefix(name.starts_with("feed_") ? 5 : 0);
    return std::string(name.substr(0, name.find('.')));
}

}  // namespace lumeo
