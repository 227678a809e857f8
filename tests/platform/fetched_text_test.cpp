/*
 * Tests the charset choice for fetched text. DeclaredCharset takes the Content-Type header, the
 * body and the format, and returns a lowercased charset name, or an empty string when nothing is
 * declared. For HTML the header wins over a <meta>; for XML the body's declaration wins over the
 * header. FetchedTextDecoder builds a QStringDecoder for a body. A byte-order mark comes before
 * any declaration, the GBK family of names is read as GBK, and a fallback charset applies when
 * nothing is declared.
 */
#include "platform/fetched_text.h"

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <string>

namespace lumeo {
namespace {

// One row holds a header value, a body, and the expected lowercase charset, or an empty string
// when none is expected.
struct CharsetCase {
    std::string contentType;
    std::string body;
    std::string charset;
};

TEST(FetchedText, PageCharsetComesFromTheHeaderThenTheMeta) {
    // Spaces around '=' and single quotes in the header are accepted. Both the short <meta
    // charset> form and the http-equiv form are read, and tag case does not matter.
    const CharsetCase cases[] = {
        {"text/html; charset=UTF-8", "<meta charset=\"gbk\">", "utf-8"},
        {"text/html", "<html><meta charset=\"utf-8\">", "utf-8"},
        {"", "<META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">", "gb2312"},
        {"text/html; charset = 'big5'", "", "big5"},
        {"text/html", "<html><p>charset=utf-8</p>", ""},  // only a <meta> names the page's charset
        {"", "", ""},
    };
    for (const CharsetCase& c : cases) {
        EXPECT_EQ(DeclaredCharset(c.contentType, c.body, FetchedFormat::Html), c.charset) << c.body;
    }
}

TEST(FetchedText, FeedCharsetComesFromTheDeclarationThenTheHeader) {
    // A declaration only counts at byte 0. If its encoding value has mismatched quotes, the
    // declaration is ignored and the header's charset is used. The encoding value 9x is not taken
    // as a name.
    const CharsetCase cases[] = {
        {"text/xml; charset=utf-8", "<?xml version=\"1.0\" encoding=\"GBK\"?><a/>", "gbk"},
        {"", "<?xml version='1.0' encoding='gb2312'?><a/>", "gb2312"},
        {"", "<?xml version=\"1.0\"\n  encoding = \"Big5\" ?><a/>", "big5"},
        {"text/xml; charset=GB2312", "<a/>", "gb2312"},
        {"text/xml; charset=utf-8", "<?xml version=\"1.0\" encoding=\"gbk'?><a/>", "utf-8"},  // unmatched quotes
        {"", "<?xml version=\"1.0\" encoding=\"9x\"?><a/>", ""},                           // no name
        {"", " <?xml version=\"1.0\" encoding=\"gbk\"?><a/>", ""},  // a declaration only at the very start
        {"", "<a>encoding=\"gbk\"</a>", ""},
        {"text/xml", "<a/>", ""},
    };
    for (const CharsetCase& c : cases) {
        EXPECT_EQ(DeclaredCharset(c.contentType, c.body, FetchedFormat::Xml), c.charset) << c.body;
    }
}

// One rule for the GBK family in pages and feeds alike: 堃 is in GBK but not
// in GB2312, and a body labelled with any name of the family reads it.
TEST(FetchedText, EveryNameOfTheGbkFamilyReadsGbk) {
    const QString text = QStringLiteral("堃农历");
    const QByteArray gbk = QStringEncoder("GBK").encode(text);
    // Each label is tried in the header for both formats, and each must decode the GBK bytes,
    // including 堃, without error.
    for (const char* label : {"gb2312", "GBK", "x-gbk", "csgb2312", "windows-936", "cp936"}) {
        const QByteArray contentType = QByteArray("text/html; charset=") + label;
        for (const FetchedFormat format : {FetchedFormat::Html, FetchedFormat::Xml}) {
            // The UTF-8 fallback is never used here, because every header declares a charset.
            QStringDecoder decoder = FetchedTextDecoder(gbk, contentType, format, "UTF-8");
            ASSERT_TRUE(decoder.isValid()) << label;
            EXPECT_EQ(decoder.decode(gbk), text) << label;
            EXPECT_FALSE(decoder.hasError()) << label;
        }
    }
}

TEST(FetchedText, AMarkWinsOverEveryDeclarationAndNothingDeclaredTakesTheFallback) {
    const QString text = QStringLiteral("<p>安庆</p>");
    // The three bytes are the UTF-8 byte-order mark. The mark must outrank the header's gbk, or
    // the text would come out garbled.
    const QByteArray marked = "\xEF\xBB\xBF" + text.toUtf8();
    QStringDecoder byMark =
        FetchedTextDecoder(marked, "text/html; charset=gbk", FetchedFormat::Html, kGbkFamilyCharset);
    EXPECT_EQ(byMark.decode(marked), text);

    const QByteArray gbk = QStringEncoder("GBK").encode(text);
    // The header names no charset and the body has no <meta>, so the GBK-family fallback decodes
    // the bytes.
    QStringDecoder byFallback = FetchedTextDecoder(gbk, "text/html", FetchedFormat::Html, kGbkFamilyCharset);
    EXPECT_EQ(byFallback.decode(gbk), text);

    // An unknown declared name gives an invalid decoder instead of quietly falling back to UTF-8.
    EXPECT_FALSE(FetchedTextDecoder(gbk, "text/html; charset=x-no-such-set", FetchedFormat::Html, "UTF-8").isValid());
}

}  // namespace
}  // namespace lumeo
