// The program icon comes out of the static library's resources in every size, drawn as meant; the windows
// carry the small sizes only.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <algorithm>

#include "resources/app_icon.h"

class TestAppIcon : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsAvailable();
    void windowIconHasTheWindowSizes();
    void eachSizeIsDrawnAtItsOwnSize_data();
    void eachSizeIsDrawnAtItsOwnSize();
};

void TestAppIcon::everySizeIsAvailable() {
    const QIcon icon = qx::AppIcon();
    QVERIFY(!icon.isNull());
    QList<QSize> expected;
    for (const int size : qx::kAppIconSizes) {
        expected << QSize(size, size);
    }
    QList<QSize> available = icon.availableSizes();
    const auto byWidth = [](const QSize& a, const QSize& b) { return a.width() < b.width(); };
    std::sort(available.begin(), available.end(), byWidth);
    QCOMPARE(available, expected);
    // A second call (a second resource registration) gives the same icon.
    QCOMPARE(qx::AppIcon().availableSizes().size(), expected.size());
}

void TestAppIcon::windowIconHasTheWindowSizes() {
    QList<QSize> expected;
    for (const int size : qx::kWindowIconSizes) {
        // Each is one of the drawn sizes, so none is a scaled neighbour.
        QVERIFY(std::find(qx::kAppIconSizes.begin(), qx::kAppIconSizes.end(), size) !=
                qx::kAppIconSizes.end());
        expected << QSize(size, size);
    }
    QList<QSize> available = qx::WindowIcon().availableSizes();
    const auto byWidth = [](const QSize& a, const QSize& b) { return a.width() < b.width(); };
    std::sort(available.begin(), available.end(), byWidth);
    QCOMPARE(available, expected);
}

void TestAppIcon::eachSizeIsDrawnAtItsOwnSize_data() {
    QTest::addColumn<bool>("windowIcon");
    QTest::addColumn<int>("size");
    for (const int size : qx::kAppIconSizes) {
        QTest::addRow("all sizes, %dpx", size) << false << size;
    }
    for (const int size : qx::kWindowIconSizes) {
        QTest::addRow("window icon, %dpx", size) << true << size;
    }
}

void TestAppIcon::eachSizeIsDrawnAtItsOwnSize() {
    QFETCH(bool, windowIcon);
    QFETCH(int, size);
    const QIcon icon = windowIcon ? qx::WindowIcon() : qx::AppIcon();
    // The icon hands out the image drawn for this size, not a scaled neighbour.
    QCOMPARE(icon.actualSize(QSize(size, size)), QSize(size, size));
    // One image pixel per icon pixel, whatever the screen's scale.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));

    const auto at = [&](double fx, double fy) {
        return image.pixelColor(static_cast<int>(fx * size), static_cast<int>(fy * size));
    };
    // The middle cell is opaque gold, clear of the nine drawn in it at larger sizes.
    const QColor gold = at(0.41, 0.41);
    QCOMPARE(gold.alpha(), 255);
    QVERIFY2(gold.red() > 200 && gold.green() > 150 && gold.blue() < 120, qPrintable(gold.name()));
    // A corner cell is opaque light blue.
    const QColor cell = at(0.15, 0.25);
    QCOMPARE(cell.alpha(), 255);
    QVERIFY2(cell.blue() > 200 && cell.blue() > cell.red(), qPrintable(cell.name()));
    // The line between the cells is dark navy.
    const QColor line = at(0.34, 0.5);
    QVERIFY2(line.alpha() == 255 && line.lightness() < 100, qPrintable(line.name()));
    // The tile's corners are rounded off, so the very corner pixel lets the background through.
    QVERIFY(image.pixelColor(0, 0).alpha() < 255);
    QVERIFY(image.pixelColor(size - 1, size - 1).alpha() < 255);
}

QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
