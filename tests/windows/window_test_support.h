#pragma once
// Helpers for the window tests: the shared recorders, and a check that every caption can be read in full.

#include <QAccessible>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "clock/clock.h"
#include "support/recorders.h"
#include "windows/common/link_label.h"

namespace qx::test {

// A settings store of one test's own, in an INI file in `dir`; the update reminder's date is stored
// beforehand (today, unless a test gives another), so that no question comes unless a test asks for one.
inline std::unique_ptr<QSettings> TestSettings(const QTemporaryDir& dir, QDate today,
                                               const QString& storedReminderDate = {}) {
    auto settings =
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings->clear();
    settings->setValue(QStringLiteral("Settings/Duration"),
                       storedReminderDate.isEmpty() ? today.toString(Qt::ISODate) : storedReminderDate);
    return settings;
}

inline Clock FixedClock(QDate today) {
    return StoppedClock(today);
}

// The first label under `root` whose text does not fit in what the label and all its containers up to
// `root` leave visible, described for a failure message; empty when every caption can be read in full.
inline QString ClippedCaption(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isHidden()) {
            continue;
        }
        QRect visible = label->rect();
        for (QWidget* w = label; w != root && w->parentWidget(); w = w->parentWidget()) {
            QWidget* container = w->parentWidget();
            const QRect containerArea(label->mapFrom(container, QPoint(0, 0)), container->size());
            visible = visible.intersected(containerArea);
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        if (!visible.contains(needed)) {
            return QStringLiteral("%1 needs %2x%3 px at %4,%5 but shows %6x%7 px at %8,%9")
                .arg(label->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(needed.x())
                .arg(needed.y())
                .arg(visible.width())
                .arg(visible.height())
                .arg(visible.x())
                .arg(visible.y());
        }
    }
    return {};
}

// Rows for the three promotional labels that the main and the result window both carry.
inline void AddPromoLabelRows() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("page");
    QTest::newRow("forumBanner") << "forumBanner" << int(SitePage::HomePage);
    QTest::newRow("lblCoBrand") << "lblCoBrand" << int(SitePage::CoBrand);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << int(SitePage::FullyBranded);
}

// A double-click as a widget receives it from the window system: press, release, double-click, release.
// (QTest::mouseDClick sends the double-click event alone.)
inline void DoubleClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// A double-click on `link` opens its page once; two separate clicks open it twice.
inline void CheckDoubleClickOpensOnce(QWidget* link, const QByteArray& url) {
    UrlCatcher urls;
    DoubleClick(link);
    QCOMPARE(urls.opened, QList<QByteArray>{url});
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(urls.opened, QList<QByteArray>(3, url));
}

// The label, brought to the front, opens its page once per mouse click, double-click, Space, Return and the
// screen reader's press action.
inline void CheckPromoLabelOpensItsPage(QWidget* window, const QString& label, SitePage page) {
    const QByteArray url = PageUrl(page);
    UrlCatcher urls;
    auto* link = window->findChild<LinkLabel*>(label);
    QVERIFY(link);
    link->raise();

    // The click lands on whatever is seen at that place.
    QWidget* seen = link->parentWidget()->childAt(link->geometry().center());
    QCOMPARE(seen, link);
    QTest::mouseClick(seen, Qt::LeftButton);
    QCOMPARE(urls.opened, QList<QByteArray>{url});

    link->setFocus();
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(urls.opened, (QList<QByteArray>{url, url, url}));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), link->text());
    QVERIFY(iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(urls.opened.size(), 4);
    QCOMPARE(urls.opened.last(), url);

    CheckDoubleClickOpensOnce(seen, url);
}

}  // namespace qx::test
