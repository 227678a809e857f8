#include "platform/fetched_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumeo {
namespace {

// The GBK family, read with GB18030 (their superset) as browsers do: a page
// or feed labelled gb2312 often holds GBK characters.
constexpr std::array<std::string_view, 6> kGbkLabels{"gb2312", "gbk", "x-gbk", "csgb2312", "windows-936", "cp936"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsCharsetNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.' || c == ':';
}

// The value after "charset" (blanks, "=", an optional quote) in `text`, already lower case.
std::string CharsetParameter(std::string_view text) {
    std::size_t at = text.find("charset");
    if (at == std::string_view::npos) return {};
    at += 7;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size() || text[at] != '=') return {};
    ++at;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '"' || text[at] == '\'')) ++at;
    std::size_t end = at;
    while (end < text.size() && IsCharsetNameCharacter(text[end])) ++end;
    return std::string(text.substr(at, end - at));
}

// The charset of the first <meta> element near the page's start that names one.
std::string MetaCharset(std::string_view page) {
    const std::string head = Lowered(page.substr(0, kCharsetScanBytes));
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 5)) {
        const std::size_t end = head.find('>', meta);
        const std::string_view element =
            std::string_view(head).substr(meta, end == std::string::npos ? std::string::npos : end - meta);
        if (std::string fromMeta = CharsetParameter(element); !fromMeta.empty()) return fromMeta;
    }
    return {};
}

// The encoding of an XML declaration at the very start:
// <?xml ... encoding = "NAME" ...?>, NAME a letter and then letters, digits, ".", "_", "-".
std::string XmlDeclarationEncoding(std::string_view document) {
    constexpr std::string_view kOpening = "<?xml";
    if (!document.starts_with(kOpening) || document.size() <= kOpening.size() || !IsBlank(document[kOpening.size()]))
        return {};
    std::string_view declaration = document.substr(0, std::min(document.size(), kCharsetScanBytes));
    declaration = declaration.substr(0, declaration.find('>'));
    for (std::size_t at = declaration.find("encoding"); at != std::string_view::npos;
         at = declaration.find("encoding", at + 1)) {
        if (!IsBlank(declaration[at - 1])) continue;  // a word of its own
        std::size_t i = at + 8;
        while (i < declaration.size() && IsBlank(declaration[i])) ++i;
        if (i >= declaration.size() || declaration[i] != '=') continue;
        ++i;
        while (i < declaration.size() && IsBlank(declaration[i])) ++i;
        if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
        const char quote = declaration[i++];
        const std::size_t first = i;
        if (i >= declaration.size() || std::isalpha(static_cast<unsigned char>(declaration[i])) == 0) continue;
        while (i < declaration.size() && (std::isalnum(static_cast<unsigned char>(declaration[i])) != 0 ||
                                          declaration[i] == '.' || declaration[i] == '_' || declaration[i] == '-'))
            ++i;
        if (i >= declaration.size() || declaration[i] != quote) continue;
        return Lowered(declaration.substr(first, i - first));
    }
    return {};
}

std::string_view View(QByteArrayView bytes) {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::string DeclaredCharset(std::string_view contentType, std::string_view body, FetchedFormat format) {
    const std::string fromHeader = CharsetParameter(Lowered(contentType));
    if (format == FetchedFormat::Html) return !fromHeader.empty() ? fromHeader : MetaCharset(body);
    const std::string fromDeclaration = XmlDeclarationEncoding(body);
    return !fromDeclaration.empty() ? fromDeclaration : fromHeader;
}

QStringDecoder FetchedTextDecoder(QByteArrayView body, QByteArrayView contentType, FetchedFormat format,
                                  const char* fallback, QStringConverter::Flags flags) {
    if (const auto marked = QStringConverter::encodingForData(body, u'<')) return QStringDecoder(*marked, flags);
    const std::string named = DeclaredCharset(View(contentType), View(body), format);
    if (named.empty()) return QStringDecoder(fallback, flags);
    if (std::find(kGbkLabels.begin(), kGbkLabels.end(), named) != kGbkLabels.end())
        return QStringDecoder(kGbkFamilyCharset, flags);
    return QStringDecoder(named.c_str(), flags);
}

}  // namespace lumeo
