#pragma once
// Fetched bytes (a provider page, the update feed) as text. The charset comes
// from a byte-order mark first (or the UTF-16/32 layout of a document that
// starts with "<"), then from what the answer declares, in the order its
// format gives: a page's Content-Type header before its <meta> charset, a
// feed's XML declaration before the header. The GBK family (GBK, GB2312 and
// their other names) is read with GB18030, which decodes all of it.

#include <QByteArrayView>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace lumeo {

enum class FetchedFormat { Html, Xml };

// How far into a page a <meta> charset is looked for, and into a feed its declaration.
inline constexpr std::size_t kCharsetScanBytes = 4096;

// The charset the answer names for itself, lower case; empty when it names none.
std::string DeclaredCharset(std::string_view contentType, std::string_view body, FetchedFormat format);

// The GBK family's decoder, and the charset of pages that name none.
inline constexpr char kGbkFamilyCharset[] = "GB18030";

// The decoder for `body`: by its mark, else by its declared charset (the GBK
// family as GB18030), else by the charset named `fallback`. Not valid when
// the declared charset is unknown.
QStringDecoder FetchedTextDecoder(QByteArrayView body, QByteArrayView contentType, FetchedFormat format,
                                  const char* fallback, QStringConverter::Flags flags = QStringConverter::Flag::Default);

}  // namespace lumeo
