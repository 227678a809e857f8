#include "desk/desk_texts.h"

#include <QFileInfo>
#include <QStringList>

namespace lumeo {
namespace {

constexpr std::size_t kUnreadNamedInTip = 3;  // launchers named in the tip of the unread count

}  // namespace

QString ProblemText(EntryProblem problem) {
    switch (problem) {
        case EntryProblem::None:
            break;
        case EntryProblem::Unreadable:
            return QStringLiteral("文件无法读取");
        case EntryProblem::NotAnEntry:
            return QStringLiteral("不是有效的启动器文件");
        case EntryProblem::Hidden:
            return QStringLiteral("启动器设为隐藏");
        case EntryProblem::NotLaunchable:
            return QStringLiteral("启动器不是程序或网址");
        case EntryProblem::ProgramMissing:
            return QStringLiteral("启动器的程序未安装");
    }
    return {};
}

QString UnreadCountText(const std::vector<UnreadLauncher>& unread) {
    return unread.empty() ? QString() : QStringLiteral("%1 个启动器无法读取").arg(unread.size());
}

QString UnreadTip(const std::vector<UnreadLauncher>& unread) {
    QStringList lines;
    for (std::size_t i = 0; i < unread.size() && i < kUnreadNamedInTip; ++i)
        lines.append(QFileInfo(unread[i].file).fileName() + QStringLiteral("：") + ProblemText(unread[i].problem));
    if (unread.size() > kUnreadNamedInTip) lines.append(QStringLiteral("等 %1 个").arg(unread.size()));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumeo
