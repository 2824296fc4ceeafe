#include "KavoGenerator.h"

#include "Generator/MapText.h"
#include "platform/BackgroundWorker.h"
#include "platform/MessageChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kPicture = QStringLiteral(TORVANE_SOURCE_DIR "/assets/Images/World_map.png");

// The picture as the map-creation screen samples it: a size x size bitmap of opaque white, the
// picker (the picture at its position and scale, clipped to the picker) drawn through the
// frame's transform (a translation by minus the frame's corner, then a scaling that makes the
// frame cover the bitmap), read out as alpha, red, green, blue per pixel, rows from the top.
QByteArray sampleMask(const QImage& picture, const QRectF& picker, QPointF picturePos,
                      double pictureScale, const QRectF& frame, int size)
{
    QImage bitmap(size, size, QImage::Format_ARGB32);
    bitmap.fill(QColor(255, 255, 255, 255));
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(QTransform::fromTranslate(-frame.x(), -frame.y()) *
                             QTransform::fromScale(size / frame.width(), size / frame.height()));
        painter.setClipRect(picker);
        painter.drawImage(QRectF(picturePos, picture.size() * pictureScale), picture);
    }
    QByteArray mask;
    mask.reserve(4 * size * size);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const QRgb px = bitmap.pixel(col, row);
            mask.append(char(qAlpha(px)));
            mask.append(char(qRed(px)));
            mask.append(char(qGreen(px)));
            mask.append(char(qBlue(px)));
        }
    }
    return mask;
}

// Picture coordinates of a longitude and latitude (the picture is equirectangular).
QPointF at(const QImage& picture, double lon, double lat)
{
    return {(lon + 180) / 360 * picture.width(), (90 - lat) / 180 * picture.height()};
}

QString generate(const QByteArray& mask, int size, int countries)
{
    QString result;
    int messages = 0;
    ChannelReceiver receiver;
    QObject::connect(&receiver, &ChannelReceiver::message, [&](const QString& text) {
        result = text;
        ++messages;
    });
    std::unique_ptr<BackgroundWorker> worker(KavoGenerator::createWorker(nullptr, 2026));
    worker->setSharedProperty(QStringLiteral("realMap"), mask);
    worker->setSharedProperty(QStringLiteral("size"), size);
    worker->setSharedProperty(QStringLiteral("cntrNum"), countries);
    worker->setSharedProperty(QStringLiteral("water"), 50);
    worker->setSharedProperty(QStringLiteral("resultChannel"),
                              QVariant::fromValue(receiver.channel()));
    QEventLoop loop;
    QObject::connect(worker.get(), &BackgroundWorker::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, 1);
    return result;
}

} // namespace

TEST(WorldPicture, IsAnEquirectangularEarthWithLandBelowTheSeaBlue)
{
    const QImage picture(kPicture);
    ASSERT_FALSE(picture.isNull()) << kPicture.toStdString();
    EXPECT_EQ(picture.width(), 2048);
    EXPECT_EQ(picture.height(), 1024);
    const auto blue = [&](double lon, double lat) {
        const QPointF p = at(picture, lon, lat);
        return qBlue(picture.pixel(int(p.x()), int(p.y())));
    };
    struct Place
    {
        const char* name;
        double lon, lat;
        bool land;
    };
    for (const Place& p : std::vector<Place>{{"Sahara", 10, 23, true},
                                             {"Siberia", 100, 62, true},
                                             {"Amazon", -60, -5, true},
                                             {"Australia", 134, -25, true},
                                             {"Antarctica", 0, -85, true},
                                             {"Greenland", -40, 72, true},
                                             {"Pacific", -150, 0, false},
                                             {"Atlantic", -35, 30, false},
                                             {"Indian Ocean", 80, -20, false},
                                             {"Mediterranean", 18, 35, false},
                                             {"Caspian Sea", 51, 42, false}}) {
        if (p.land)
            EXPECT_LT(blue(p.lon, p.lat), 250) << p.name;
        else
            EXPECT_GE(blue(p.lon, p.lat), 250) << p.name;
    }
}

// Europe and Africa framed as the player would, sampled into a 100 x 100 mask and traced.
TEST(WorldPicture, EuropeAndAfricaMakeATracedMap)
{
    const QImage picture(kPicture);
    ASSERT_FALSE(picture.isNull());
    const QPointF topLeft = at(picture, -18, 71), bottomRight = at(picture, 52, -35);
    const QRectF frame(topLeft, bottomRight);
    const int size = 100;
    const QByteArray mask =
        sampleMask(picture, QRectF(QPointF(0, 0), picture.size()), QPointF(0, 0), 1.0, frame, size);
    ASSERT_EQ(mask.size(), 4 * size * size);
    int seaPixels = 0;
    for (int i = 0; i < size * size; ++i)
        seaPixels += quint8(mask[4 * i + 3]) >= 250;
    EXPECT_LE(seaPixels, size * size / 2);
    EXPECT_GE(seaPixels, size * size / 5);

    const QString text = generate(mask, size, 20);
    const auto cells = expandMapText(text);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), std::size_t(size * size));
    // A mask pixel (row, column) is the world cell x = row, y = column, at index x + y * size.
    const auto cellAt = [&](double lon, double lat) {
        const QPointF p = at(picture, lon, lat);
        const int col = int((p.x() - frame.x()) / frame.width() * size);
        const int row = int((p.y() - frame.y()) / frame.height() * size);
        return (*cells)[std::size_t(row + col * size)];
    };
    int sea = 0;
    std::vector<bool> seen(21, false);
    for (char c : *cells) {
        if (c == 'a') {
            ++sea;
        } else {
            ASSERT_TRUE(c >= 'B' && c <= 'U') << c;
            seen[std::size_t(c - 'A')] = true;
        }
    }
    EXPECT_EQ(sea, seaPixels);
    for (int id = 1; id <= 20; ++id)
        EXPECT_TRUE(seen[std::size_t(id)]) << "country " << id << " holds no land";
    EXPECT_NE(cellAt(10, 23), 'a') << "Sahara";
    EXPECT_NE(cellAt(25, 50), 'a') << "Ukraine";
    EXPECT_NE(cellAt(25, -25), 'a') << "Southern Africa";
    EXPECT_EQ(cellAt(18, 35), 'a') << "Ionian Sea";
    EXPECT_EQ(cellAt(-12, 0), 'a') << "Gulf of Guinea";
    EXPECT_EQ(cellAt(45, -30), 'a') << "Indian Ocean";
}

// Where the frame shows nothing of the picker the mask stays white, so sea.
TEST(WorldPicture, TheFrameOutsideThePickerIsSea)
{
    const QImage picture(kPicture);
    ASSERT_FALSE(picture.isNull());
    // The frame's right half lies beyond the picker's edge.
    const QPointF sahara = at(picture, 10, 23);
    const QRectF picker(QPointF(0, 0), QSizeF(sahara.x(), picture.height()));
    const QRectF frame(sahara.x() - 50, sahara.y() - 25, 100, 50);
    const QByteArray mask = sampleMask(picture, picker, QPointF(0, 0), 1.0, frame, 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_LT(quint8(mask[4 * (row * 10 + 2) + 3]), 250) << row;
        EXPECT_EQ(quint8(mask[4 * (row * 10 + 8) + 3]), 255) << row;
        EXPECT_EQ(quint8(mask[4 * (row * 10 + 8)]), 255) << "opaque";
    }
}
