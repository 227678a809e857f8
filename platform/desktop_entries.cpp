#include "platform/desktop_entries.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "platform/gio_library.h"
#include "platform/regular_file.h"

namespace lumeo {
namespace {

constexpr char kEntrySuffix[] = ".desktop";
constexpr char kChineseLocale[] = "zh_CN";

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFree>;

// Made only once GIO is loaded.
struct AppInfoUnref {
    void operator()(GDesktopAppInfo* info) const { Gio()->objectUnref(info); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, AppInfoUnref>;

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_unref(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

QString TextOf(const GText& text) {
    return text ? QString::fromUtf8(text.get()) : QString();
}

// The bytes are read here, capped and from a regular file only, and handed to
// GIO: its own loader would wait for ever on a FIFO and read any size.
KeyFile LoadEntry(const QString& entryFile, EntryProblem* problem = nullptr) {
    auto fail = [problem](EntryProblem why) {
        if (problem != nullptr) *problem = why;
        return nullptr;
    };
    const FileBytes read = ReadRegularFile(QFile::encodeName(entryFile).toStdString(), kDesktopEntryLimit);
    if (read.problem != FileProblem::None) return fail(EntryProblem::Unreadable);
    KeyFile file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), read.bytes.data(), read.bytes.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   nullptr))
        return fail(EntryProblem::NotAnEntry);
    if (!g_key_file_has_group(file.get(), G_KEY_FILE_DESKTOP_GROUP)) return fail(EntryProblem::NotAnEntry);
    return file;
}

QString EntryString(GKeyFile* file, const char* key) {
    return TextOf(GText(g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, key, nullptr)));
}

bool IsHidden(GKeyFile* file) {
    return g_key_file_get_boolean(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr);
}

// The program an entry starts: the first word of its Exec with its quoting
// undone (GIO's own executable name keeps the quotes of a quoted path).
GText ProgramOf(const GioLibrary& gio, GDesktopAppInfo* info) {
    const char* commandLine = gio.appInfoGetCommandline(AsAppInfo(info));
    gchar** words = nullptr;
    if (commandLine == nullptr || !g_shell_parse_argv(commandLine, nullptr, &words, nullptr)) return nullptr;
    GText program(g_strdup(words[0]));
    g_strfreev(words);
    return program;
}

bool IsApplication(GKeyFile* file) {
    return EntryString(file, G_KEY_FILE_DESKTOP_KEY_TYPE) == QLatin1String(G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
}

// GIO accepts an Application entry only when its TryExec program is installed;
// its Exec program must be installed too. An entry that names no working
// folder gets the home folder, so that its program does not start in ours.
AppInfo ApplicationOf(GKeyFile* file) {
    const GioLibrary* gio = Gio();
    if (gio == nullptr) return nullptr;
    if (!g_key_file_has_key(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_PATH, nullptr))
        g_key_file_set_string(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_PATH,
                              QFile::encodeName(QDir::homePath()).constData());
    AppInfo info(gio->desktopAppInfoNewFromKeyfile(file));
    if (!info) return nullptr;
    const GText program = ProgramOf(*gio, info.get());
    if (program == nullptr || GText(g_find_program_in_path(program.get())) == nullptr) return nullptr;
    return info;
}

bool IsLink(GKeyFile* file) {
    return EntryString(file, G_KEY_FILE_DESKTOP_KEY_TYPE) == QLatin1String(G_KEY_FILE_DESKTOP_TYPE_LINK) &&
           !EntryString(file, G_KEY_FILE_DESKTOP_KEY_URL).isEmpty();
}

// Opens `uri` in the application the desktop chose for its kind.
bool LaunchDefaultFor(const QByteArray& uri) {
    const GioLibrary* gio = Gio();
    return gio != nullptr && gio->appInfoLaunchDefaultForUri(uri.constData(), nullptr, nullptr);
}

bool LaunchEntry(const QString& entryFile) {
    const KeyFile file = LoadEntry(entryFile);
    if (!file) return false;
    if (IsLink(file.get())) return LaunchDefaultFor(EntryString(file.get(), G_KEY_FILE_DESKTOP_KEY_URL).toUtf8());
    const AppInfo info = ApplicationOf(file.get());
    return info && Gio()->appInfoLaunch(AsAppInfo(info.get()), nullptr, nullptr, nullptr);
}

bool OpenInDefaultApplication(const QString& path) {
    return LaunchDefaultFor(QUrl::fromLocalFile(path).toEncoded());
}

}  // namespace

QString UserDesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QStringList DesktopEntryFiles(const QString& folder) {
    const QDir dir(folder, QStringLiteral("*") + QLatin1String(kEntrySuffix), QDir::Unsorted,
                   QDir::Files | QDir::System | QDir::Hidden);
    QStringList files;
    for (const QString& name : dir.entryList()) files.append(dir.filePath(name));
    return files;
}

bool IsDesktopEntryFile(const QString& path) {
    return path.endsWith(QLatin1String(kEntrySuffix));
}

EntryRead ReadDesktopEntry(const QString& entryFile) {
    EntryRead read;
    const KeyFile file = LoadEntry(entryFile, &read.problem);
    if (!file) return read;
    if (IsHidden(file.get())) {
        read.problem = EntryProblem::Hidden;
        return read;
    }
    if (!IsLink(file.get()) && !ApplicationOf(file.get())) {
        read.problem = IsApplication(file.get()) ? EntryProblem::ProgramMissing : EntryProblem::NotLaunchable;
        return read;
    }
    DesktopShortcut shortcut;
    shortcut.name = TextOf(GText(g_key_file_get_locale_string(file.get(), G_KEY_FILE_DESKTOP_GROUP,
                                                              G_KEY_FILE_DESKTOP_KEY_NAME, kChineseLocale, nullptr)));
    if (shortcut.name.isEmpty()) shortcut.name = QFileInfo(entryFile).fileName();
    shortcut.target = entryFile;
    shortcut.icon = EntryString(file.get(), G_KEY_FILE_DESKTOP_KEY_ICON);
    read.shortcut = std::move(shortcut);
    return read;
}

std::optional<DesktopShortcut> ShortcutOf(const QString& entryFile) {
    return ReadDesktopEntry(entryFile).shortcut;
}

bool OpenShortcutTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.exists()) return false;
    if (IsDesktopEntryFile(target)) return LaunchEntry(target);
    if (info.isFile() && info.isExecutable()) {
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        process.setWorkingDirectory(QDir::homePath());
        return process.startDetached();
    }
    return OpenInDefaultApplication(target);
}

bool HasFolderApplication() {
    const GioLibrary* gio = Gio();
    if (gio == nullptr) return false;
    GAppInfo* application = gio->appInfoGetDefaultForType("inode/directory", FALSE);
    if (application == nullptr) return false;
    gio->objectUnref(application);
    return true;
}

}  // namespace lumeo
