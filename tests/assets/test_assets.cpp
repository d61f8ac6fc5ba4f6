// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void programIconIsTransparentSmallPaletteStaircase();
    void iconFrameLightsBlocksUpToItsIndex_data();
    void iconFrameLightsBlocksUpToItsIndex();
    void clipIsShortSixteenBitPcm_data();
    void clipIsShortSixteenBitPcm();
    void programFolderHasHighScores();
    void windowsIconHoldsEveryDesktopIcon();
};

void TestAssets::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale"); // pixels drawn to each of its own
    QTest::newRow("icon") << ":/pictures/icon.png" << QSize(32, 32) << 1;
    QTest::newRow("staircase") << ":/pictures/staircase.bmp" << QSize(33, 33) << 1;
    QTest::newRow("clickme") << ":/pictures/clickme.png" << QSize(192, 170) << 1;
    QTest::newRow("clickme@2x") << ":/pictures/clickme@2x.png" << QSize(192, 170) << 2;
    for (int k = 0; k < 15; ++k) {
        const QString name = QStringLiteral("iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << ":/pictures/" + name << QSize(33, 33) << 1;
    }
    for (int k = 0; k < 5; ++k) {
        for (int scale : {1, 2, 4}) {
            const QString name = scale == 1 ? QStringLiteral("duck%1.png").arg(k)
                                            : QStringLiteral("duck%1@%2x.png").arg(k).arg(scale);
            QTest::newRow(qPrintable(name)) << ":/pictures/" + name << QSize(160, 200) << scale;
        }
    }
}

// Catches a picture missing from the resources, undecodable, redrawn at a
// size the windows do not lay out for, or drawn too coarse for the zoom.
void TestAssets::pictureHasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, scale);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size * scale);
    QCOMPARE(image.deviceIndependentSize().toSize(), size);
}

// Catches a lost transparency, a palette grown past 16 colours, and red and
// blue swapped when converting the game's 0xBBGGRR colours.
void TestAssets::programIconIsTransparentSmallPaletteStaircase()
{
    const QImage icon(QStringLiteral(":/pictures/icon.png"));
    QVERIFY(icon.hasAlphaChannel());
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY(colours.size() <= 16);

    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(QColor(icon.pixel(2 + 4 * 6, 2)), QColor(0xFF, 0xFF, 0x00)); // last yellow block
    QCOMPARE(QColor(icon.pixel(2, 2 + 6)), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(QColor(icon.pixel(2, 2 + 3 * 6)), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(QColor(icon.pixel(2 + 4, 2 + 3)), QColor(0xC0, 0xC0, 0xC0)); // shadow corner
    QCOMPARE(qAlpha(icon.pixel(2 + 6, 2 + 4 * 6)), 0);                    // no block right of green
}

void TestAssets::iconFrameLightsBlocksUpToItsIndex_data()
{
    QTest::addColumn<int>("frame");
    for (int k = 0; k < 15; ++k)
        QTest::newRow(qPrintable(QString::number(k))) << k;
}

// Catches frames out of order (the emblem must build up block by block) and
// row colours swapped or misplaced.
void TestAssets::iconFrameLightsBlocksUpToItsIndex()
{
    QFETCH(int, frame);
    const QImage image(QStringLiteral(":/pictures/iconframe%1.bmp").arg(frame, 2, 10, QLatin1Char('0')));
    QVERIFY(!image.isNull());

    const QColor rowColours[5] = {QColor(0xFF, 0x80, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0x00, 0xFF),
                                  QColor(0x00, 0x00, 0xFF), QColor(0x00, 0xC0, 0x00)};
    const QColor grey(0xC0, 0xC0, 0xC0);
    int block = 0;
    int lit = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5 - row; ++col, ++block) {
            // Blocks are 5 x 5 on a 6-pixel grid from (2, 2); sample the centre.
            const QColor centre(image.pixel(2 + col * 6 + 2, 2 + row * 6 + 2));
            const QByteArray where = QByteArray("block ") + QByteArray::number(block);
            if (block <= frame) {
                QVERIFY2(centre == rowColours[row], where.constData());
                ++lit;
            } else {
                QVERIFY2(centre == grey, where.constData());
            }
        }
    }
    QCOMPARE(lit, frame + 1);
    QCOMPARE(QColor(image.pixel(32, 32)), QColor(Qt::black));
}

void TestAssets::clipIsShortSixteenBitPcm_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"quackquack.wav", "wave2.wav", "wave3.wav", "wave4.wav", "wave5.wav", "wave6.wav"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Catches a clip not placed beside the program, or one the wave player
// cannot take as plain 16-bit PCM, or one long enough to overlap the next cue.
void TestAssets::clipIsShortSixteenBitPcm()
{
    QFETCH(QString, name);
    QFile file(QDir(QStringLiteral(ZUPPIX_PROGRAM_DIR)).filePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);

    char tag[4];
    quint32 size = 0;
    in.readRawData(tag, 4);
    QCOMPARE(QByteArray(tag, 4), QByteArray("RIFF"));
    in >> size;
    in.readRawData(tag, 4);
    QCOMPARE(QByteArray(tag, 4), QByteArray("WAVE"));

    quint16 format = 0, channels = 0, bits = 0;
    quint32 byteRate = 0, dataBytes = 0;
    bool haveFormat = false, haveData = false;
    while (!in.atEnd() && !haveData) {
        in.readRawData(tag, 4);
        in >> size;
        const QByteArray id(tag, 4);
        if (id == "fmt ") {
            quint32 rate = 0;
            quint16 align = 0;
            in >> format >> channels >> rate >> byteRate >> align >> bits;
            in.skipRawData(int(size) - 16);
            haveFormat = true;
        } else if (id == "data") {
            dataBytes = size;
            haveData = true;
        } else {
            in.skipRawData(int(size + (size & 1)));
        }
    }
    QVERIFY(haveFormat);
    QVERIFY(haveData);
    QCOMPARE(format, quint16(1));
    QCOMPARE(bits, quint16(16));
    QVERIFY(dataBytes > 0);
    QVERIFY(dataBytes <= file.size() - file.pos());
    QVERIFY(byteRate > 0);
    QVERIFY2(double(dataBytes) / byteRate < 2.0, qPrintable(name));
}

// Catches the build step that installs the default top-ten file not running.
void TestAssets::programFolderHasHighScores()
{
    QVERIFY(QFile::exists(QDir(QStringLiteral(ZUPPIX_PROGRAM_DIR)).filePath(QStringLiteral("HighScores.dat"))));
}

// Catches a Windows icon whose directory points at the wrong bytes or whose
// pictures drifted from the desktop icons they were made with.
void TestAssets::windowsIconHoldsEveryDesktopIcon()
{
    const QDir assets(QStringLiteral(ZUPPIX_ASSETS_DIR));
    QImageReader reader(assets.filePath(QStringLiteral("zuppix.ico")), "ico");
    QCOMPARE(reader.imageCount(), 6);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage expected(assets.filePath(QStringLiteral("icon-%1.png").arg(size)));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        reader.jumpToNextImage();
    }
}

QTEST_GUILESS_MAIN(TestAssets)
#include "test_assets.moc"
