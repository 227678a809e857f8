#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace lumeo {
namespace {

bool CatalogueInstalled() {
    QTranslator probe;
    return probe.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    }
    return false;
}

QStringList TextsOf(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

TEST(QtTranslations, QtsOwnDialogsSpeakChinese) {
    if (!CatalogueInstalled()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
    const std::unique_ptr<QTranslator> catalogue(InstallQtChineseTexts(nullptr));
    ASSERT_NE(catalogue, nullptr);
    for (const auto& [context, source] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QColorDialog", "&Basic colors"},
          std::pair{"QPlatformTheme", "OK"}, std::pair{"QPlatformTheme", "Cancel"}}) {
        EXPECT_TRUE(HasChinese(QCoreApplication::translate(context, source))) << source;
    }
    {
        QColorDialog dialog;
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        const QStringList texts = TextsOf(dialog);
        for (const char* english : {"&Basic colors", "&Custom colors", "OK", "Cancel"}) {
            EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
                << english << ": " << texts.join('|').toStdString();
        }
    }
    QCoreApplication::removeTranslator(catalogue.get());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
}  // namespace lumeo
