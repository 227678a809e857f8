/*
 * Finds the charset a fetched page declares: first in the Content-Type header, then in each <meta
 * element within the first kCharsetScanBytes of the page. All matching ignores letter case, and
 * the first non-empty value wins, returned in lower case.
 */
#include "weather/page_charset.h"

#include <algorithm>
#include <cctype>

namespace lumeo {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsCharsetNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.' || c == ':';
}

// The value after "charset" (blanks, "=", an optional quote) in `text`, already lower case.
std::string CharsetParameter(std::string_view text) {
    // Only the first "charset" is examined; if no "=" follows it, the result is empty even when a
    // later one would match. For example, "text/html; charset=GBK" lowered gives "gbk".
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

}  // namespace

std::string DeclaredCharset(std::string_view contentType, std::string_view page) {
    if (std::string fromHeader = CharsetParameter(Lowered(contentType)); !fromHeader.empty()) return fromHeader;
    const std::string head = Lowered(page.substr(0, kCharsetScanBytes));
    // A <meta with no ">" in the scanned bytes runs to the end of the scanned text. The search
    // resumes past the "<meta" just seen.
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 5)) {
        const std::size_t end = head.find('>', meta);
        const std::string_view element =
            std::string_view(head).substr(meta, end == std::string::npos ? std::string::npos : end - meta);
        if (std::string fromMeta = CharsetParameter(element); !fromMeta.empty()) return fromMeta;
    }
    return {};
}

}  // namespace lumeo
