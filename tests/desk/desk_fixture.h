#pragma once
// A temporary home whose XDG desktop folder holds fixture desktop entries,
// a store in a temporary run directory, and a desk page over both.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <memory>
#include <ostream>

#include "desk/desk_launcher.h"
#include "desk/desk_page.h"
#include "platform/animation_box.h"
#include "platform/picture_button.h"
#include "store/store.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

// Failures print texts readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace lumeo {

inline QPixmap GreyPicture() {
    QPixmap picture(24, 24);
    picture.fill(Qt::gray);
    return picture;
}

class DeskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        const QString home = QString::fromStdString(home_.str());
        // The home is a temporary folder, so its own user-dirs.dirs may be read.
        savedTestMode_ = QStandardPaths::isTestModeEnabled();
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        QDir(home).mkpath(QStringLiteral(".config"));
        QDir(home).mkpath(QStringLiteral("Schreibtisch"));
        writeFile(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
        desktop = home + QStringLiteral("/Schreibtisch");
        settings = openStore()->LoadSettings();
        page = std::make_unique<DeskPage>(
            [](int tag, QWidget* parent) { return new PictureButton(tag, GreyPicture(), parent); });
        launcher = std::make_unique<DeskLauncher>(*page, settings, tqTi, [this] { return openStore(); });
    }

    void TearDown() override {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
        QStandardPaths::setTestModeEnabled(savedTestMode_);
    }

    std::unique_ptr<Store> openStore() const {
        auto store = std::make_unique<Store>();
        store->InitPaths(run_.str() + "/", run_.str() + "/lumeo");
        store->CreateDataDirectory();
        store->Open();
        store->CreateMissingTables();
        return store;
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A launcher on the desktop named `name` that runs `exec`.
    QString addEntry(const QString& fileName, const QString& name, const QString& exec = QStringLiteral("true"),
                     const QString& extra = {}) const {
        const QString path = desktop + QLatin1Char('/') + fileName;
        writeFile(
            path,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n%3").arg(name, exec, extra).toUtf8());
        return path;
    }

    void addEntries(int from, int to) const {
        for (int i = from; i <= to; ++i)
            addEntry(QStringLiteral("app%1.desktop").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("程序%1").arg(i));
    }

    // Waits for the background part of a load to be applied.
    bool waitForLoad() const {
        return test_support::WaitUntil([this] { return !launcher->loading(); });
    }

    void load(bool force) const {
        launcher->LoadDeskPage(force);
        ASSERT_TRUE(waitForLoad());
    }

    QStringList listedNames() const {
        QStringList names;
        for (int row = 0; row < page->biao()->count(); ++row) names.append(page->biao()->item(row)->text());
        return names;
    }

    // The texts of the objects in `mydesk`, in creation order.
    QStringList stripTexts() const {
        QStringList texts;
        for (const int handle : page->mydesk()->handles()) texts.append(page->mydesk()->object(handle)->text);
        return texts;
    }

    QString desktop;
    AppSettings settings;
    AnimationObject tqTi;
    std::unique_ptr<DeskPage> page;
    std::unique_ptr<DeskLauncher> launcher;

  private:
    test_support::TempDir home_;
    test_support::TempDir run_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    bool savedTestMode_ = false;
};

}  // namespace lumeo
