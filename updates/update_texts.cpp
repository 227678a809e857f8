#include "updates/update_texts.h"

#include "platform/safe_link.h"
#include "resources/pictures.h"

namespace lumeo {
namespace {

// The mark before each news line: the program's icon, at text height.
const QString kLineMark = QStringLiteral("<img src=\"qrc") + QLatin1StringView(pictures::kTrayIcon) +
                          QStringLiteral("\" width=16 height=16>");
// One table row a line, the mark and the title each in a cell centred on the
// row: the rows' padding keeps the marks apart and the title clear of its mark.
const QString kLinesStart = QStringLiteral("<table cellspacing=0 cellpadding=3>");
const QString kLineStart =
    QStringLiteral("<tr><td valign=middle>") + kLineMark + QStringLiteral("</td><td valign=middle>");
const QString kLineEnd = QStringLiteral("</td></tr>");
const QString kLinesEnd = QStringLiteral("</table>");

// `caption` as a link to `address` when the address may open in the browser,
// else as plain text.
QString LinkOrText(const QString& address, const QString& caption) {
    const QString link = SafeWebAddress(address);
    if (link.isEmpty()) return caption;
    return QStringLiteral("<a href=\"") + link.toHtmlEscaped() + QStringLiteral("\" target=\"_blank\">") + caption +
           QStringLiteral("</a>");
}

}  // namespace

bool SameVersion(const QString& fileVersion, const QString& serverVersion) {
    return fileVersion.toLower() == serverVersion.toLower();
}

QString NewsLinesHtml(const std::vector<FeedNewsItem>& items) {
    QString html;
    html.reserve(static_cast<qsizetype>(items.size()) * 160);  // a typical line, so that the text grows rarely
    for (const FeedNewsItem& item : items) {
        if (!item.title || !item.url) continue;
        html += kLineStart + LinkOrText(*item.url, item.title->toHtmlEscaped()) + kLineEnd;
    }
    return html.isEmpty() ? html : kLinesStart + html + kLinesEnd;
}

QString UpdateNoticeHtml(const VersionNotice& notice) {
    return QStringLiteral(
               "<br /><br /><font size=16>  亲爱的Lumeo用户：</font><br /><br />    您好！<br /><br />"
               "    您当前版本为Ver：") +
           notice.currentVersion.toHtmlEscaped() + QStringLiteral("<br /><br />    服务器版本为Ver：<b>") +
           notice.serverVersion.toHtmlEscaped() + QStringLiteral("</b><br /><br />    发布时间：") +
           notice.releaseTime.toHtmlEscaped() + QStringLiteral("<br /><br />           ") +
           LinkOrText(notice.downloadUrl, QStringLiteral("点这里立即下载更新"));
}

}  // namespace lumeo
