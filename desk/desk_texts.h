#pragma once
// What the desk page says: its messages, why a launcher gives no shortcut,
// and the count and tip of the launchers a scan could not read.

#include <QString>
#include <vector>

#include "desk/desk_scan.h"

namespace lumeo {

inline const QString kDeskLoadingText = QStringLiteral("正在加载桌面请稍候...");
inline const QString kAddFailed = QStringLiteral("加入快捷图标失败");
inline const QString kAddSucceeded = QStringLiteral("加入快捷图标成功");
inline const QString kIconsNotSaved = QStringLiteral("更新图标失败");
inline const QString kAlreadyListed = QStringLiteral("已存在");
inline const QString kCannotAdd = QStringLiteral("无法加入：");
inline const QString kNotALauncher = QStringLiteral("不是启动器或可执行程序");
inline const QString kRemoveFailed = QStringLiteral("删除快捷图标失败");

// Why a launcher gives no shortcut, in the user's words; empty for None.
QString ProblemText(EntryProblem problem);

// "2 个启动器无法读取"; empty when none.
QString UnreadCountText(const std::vector<UnreadLauncher>& unread);
// A tip naming the first few with their reasons, one a line.
QString UnreadTip(const std::vector<UnreadLauncher>& unread);

}  // namespace lumeo
