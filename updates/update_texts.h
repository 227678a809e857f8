#pragma once
// The texts of the message window: the version compare, the news lines and
// the update notice as HTML. Every text from the feed goes in as escaped HTML
// text, and an address becomes a link only when the safe-link rule lets it
// open in the browser; otherwise its caption stays plain text.

#include <QString>
#include <vector>

#include "updates/update_feed.h"
#include "updates/update_record.h"

namespace lumeo {

// The program's version and the server's are the same text but for letter case.
bool SameVersion(const QString& fileVersion, const QString& serverVersion);

// One line per child that has both a title and a url, in their order; empty
// when there is none.
QString NewsLinesHtml(const std::vector<FeedNewsItem>& items);

// The update notice of `notice`, with its download link.
QString UpdateNoticeHtml(const VersionNotice& notice);

}  // namespace lumeo
