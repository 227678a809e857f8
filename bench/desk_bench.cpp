// What the desk page costs: a first scan of a desktop with 200 launchers whose
// icons come from the icon theme (into a fresh store each time, the files read
// in the background and applied on the UI thread), and showing one page of
// 200 shortcuts with its markers.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "desk/desk_launcher.h"
#include "desk/desk_page.h"
#include "platform/picture_button.h"
#include "store/store.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kEntries = 200;
const char* const kThemeIcons[] = {"folder", "text-x-generic", "user-trash", "edit-find", "help-about"};

QPixmap GreyPicture() {
    QPixmap picture(24, 24);
    picture.fill(Qt::gray);
    return picture;
}

struct Desk {
    Desk() {
        const QString home = QString::fromStdString(homeDir.str());
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        QDir(home).mkpath(QStringLiteral(".config"));
        QDir(home).mkpath(QStringLiteral("Desktop"));
        write(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
        for (int i = 0; i < kEntries; ++i) {
            write(QStringLiteral("%1/Desktop/app%2.desktop").arg(home).arg(i),
                  QStringLiteral("[Desktop Entry]\nType=Application\nName=程序%1\nExec=true\nIcon=%2\n")
                      .arg(i)
                      .arg(QLatin1String(kThemeIcons[i % std::size(kThemeIcons)]))
                      .toUtf8());
        }
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
    }

    // A launcher over a fresh store in a fresh run directory.
    void startOver() {
        run = std::make_unique<lumeo::test_support::TempDir>();
        settings = openStore()->LoadSettings();
        page = std::make_unique<lumeo::DeskPage>(
            [](int tag, QWidget* parent) { return new lumeo::PictureButton(tag, GreyPicture(), parent); });
        launcher = std::make_unique<lumeo::DeskLauncher>(*page, settings, tqTi, [this] { return openStore(); });
    }

    std::unique_ptr<lumeo::Store> openStore() const {
        auto store = std::make_unique<lumeo::Store>();
        store->InitPaths(run->str() + "/", run->str() + "/lumeo");
        store->CreateDataDirectory();
        store->Open();
        store->CreateMissingTables();
        return store;
    }

    // Loads and waits until the background scan is applied.
    void load(bool force) const {
        launcher->LoadDeskPage(force);
        while (launcher->loading()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    lumeo::test_support::TempDir homeDir;
    std::unique_ptr<lumeo::test_support::TempDir> run;
    lumeo::AppSettings settings;
    lumeo::AnimationObject tqTi;
    std::unique_ptr<lumeo::DeskPage> page;
    std::unique_ptr<lumeo::DeskLauncher> launcher;
};

void BM_ScanDesktopOf200Launchers(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        state.PauseTiming();
        desk.startOver();
        state.ResumeTiming();
        desk.load(true);
    }
    if (desk.launcher->desknames().size() != kEntries) state.SkipWithError("not every launcher was listed");
}
BENCHMARK(BM_ScanDesktopOf200Launchers)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShowDeskPageOf200(benchmark::State& state) {
    Desk desk;
    desk.startOver();
    desk.load(true);
    int page = 1;
    for (auto _ : state) {
        desk.launcher->ShowDeskPage(page);
        page = page % 20 + 1;
    }
}
BENCHMARK(BM_ShowDeskPageOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
