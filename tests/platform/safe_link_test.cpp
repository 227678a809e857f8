#include "platform/safe_link.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace lumeo {
namespace {

TEST(OpensInBrowser, AcceptsOnlyWebAddresses) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case kCases[] = {
        {"https://lumeo.example.org/almanac/", true},
        {"http://home.test/", true},
        {"HTTPS://LUMEO.EXAMPLE.ORG/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/x", false},
        {"/usr/bin/xterm", false},
        {"lumeo.example.org/almanac/", false},
        {"http:///no-host", false},
        {"", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(OpensInBrowser(QUrl(QString::fromLatin1(c.link))), c.opens) << c.link;
}

}  // namespace
}  // namespace lumeo
