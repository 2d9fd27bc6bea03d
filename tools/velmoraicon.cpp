// velmora-icon: draws the application icon, a small monitor showing a sunset
// over the sea, and writes resources/velmora.ico and
// resources/icons/velmora-<size>.png under the source folder. Every size is drawn at its own resolution so that the small ones
// keep crisp edges.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// The sizes the icon file holds, largest first; the largest is stored as PNG.
constexpr int IconSizes[] = {256, 128, 64, 48, 32, 16};
constexpr int PngSizes[] = {256, 48, 16};

// The drawing works on a 256-unit square. Edges that must stay sharp at
// 16 pixels lie on multiples of 16 units, one pixel there.
const QRectF Body(0, 16, 256, 192);
const QRectF Screen(16, 32, 224, 160);
constexpr double Horizon = 128;
const QPointF SunCentre(128, Horizon);
constexpr double SunRadius = 52;

void drawBody(QPainter &painter)
{
    QLinearGradient shade(0, Body.top(), 0, Body.bottom());
    shade.setColorAt(0, QColor(0x5a, 0x63, 0x76));
    shade.setColorAt(1, QColor(0x2c, 0x31, 0x3c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(Body, 32, 32);
    const QColor stand(0x3a, 0x40, 0x4d);
    painter.setBrush(stand);
    painter.drawRect(QRectF(112, 208, 32, 16));
    painter.drawRoundedRect(QRectF(64, 224, 128, 16), 8, 8);
}

void drawSky(QPainter &painter)
{
    QLinearGradient sky(0, Screen.top(), 0, Horizon);
    sky.setColorAt(0.0, QColor(0x33, 0x1c, 0x66));
    sky.setColorAt(0.5, QColor(0xbc, 0x38, 0x6a));
    sky.setColorAt(1.0, QColor(0xf2, 0x6b, 0x38));
    painter.fillRect(QRectF(Screen.left(), Screen.top(), Screen.width(), Horizon - Screen.top()), sky);

    QRadialGradient sun(SunCentre, SunRadius);
    sun.setColorAt(0.0, QColor(0xff, 0xfb, 0xe0));
    sun.setColorAt(0.75, QColor(0xff, 0xe4, 0x8a));
    sun.setColorAt(1.0, QColor(0xff, 0xcc, 0x55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(SunCentre, SunRadius, SunRadius);
}

// A rectangle of the 256-unit square moved onto whole pixels of an icon of
// the given size, at least one pixel high.
QRectF onPixels(const QRectF &units, int size)
{
    const double scale = size / 256.0;
    const auto snap = [scale](double unit) { return std::round(unit * scale); };
    const double top = snap(units.top());
    const double bottom = std::max(top + 1, snap(units.bottom()));
    return QRectF(QPointF(snap(units.left()), top) / scale, QPointF(snap(units.right()), bottom) / scale);
}

// The sun's glitter on the water: bars that narrow towards the viewer. One
// bar is all that 16 pixels can show.
void drawSea(QPainter &painter, int size)
{
    QLinearGradient sea(0, Horizon, 0, Screen.bottom());
    sea.setColorAt(0, QColor(0x2b, 0x4c, 0x8c));
    sea.setColorAt(1, QColor(0x0e, 0x1c, 0x40));
    painter.fillRect(QRectF(Screen.left(), Horizon, Screen.width(), Screen.bottom() - Horizon), sea);

    const QColor glitter(0xff, 0xc8, 0x5a);
    if (size <= 16) {
        painter.fillRect(QRectF(96, 144, 64, 16), glitter);
        return;
    }
    for (int bar = 0; bar < 3; ++bar) {
        const double halfWidth = 52 - 14 * bar;
        const double top = Horizon + 10 + 18 * bar;
        painter.fillRect(onPixels(QRectF(128 - halfWidth, top, 2 * halfWidth, 6), size), glitter);
    }
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    drawBody(painter);
    QPainterPath screen;
    screen.addRoundedRect(Screen, 8, 8);
    painter.setClipPath(screen);
    drawSky(painter);
    drawSea(painter, size);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 32-bit device-independent bitmap as an icon file stores it: the header
// counts the height twice (colour rows, then mask rows), both bottom-up;
// the 1-bit mask marks the fully transparent pixels.
QByteArray dib(const QImage &image)
{
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0)
        << quint32(size * size * 4 + maskStride * size) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

// An icon file: a six-byte header, one sixteen-byte entry per image, then
// the images. A width or height of 256 is written as 0.
QByteArray icoFile()
{
    QList<QByteArray> images;
    for (const int size : IconSizes)
        images << (size == 256 ? png(drawIcon(size)) : dib(drawIcon(size)));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const quint8 side = quint8(IconSizes[i] % 256);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), image.size());
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    QTextStream(stderr) << "velmora-icon: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's painting takes the widest vector instructions the processor has,
    // and they round a few pixels differently: the baseline alone draws the
    // same bytes on every x86-64 machine.
    qputenv("QT_NO_CPU_FEATURE", "sse3 ssse3 sse4.1 sse4.2 avx f16c avx2 fma bmi bmi2 avx512f avx512cd avx512bw "
                                 "avx512dq avx512vl avx512ifma avx512vbmi avx512vbmi2");
    if (argc != 2) {
        QTextStream(stderr) << "usage: velmora-icon SOURCE_FOLDER\n"
                               "Writes resources/velmora.ico and resources/icons/velmora-<size>.png.\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = folder.mkpath(QStringLiteral("resources/icons"))
        && write(folder.filePath(QStringLiteral("resources/velmora.ico")), icoFile());
    for (const int size : PngSizes)
        written = written && write(folder.filePath(QStringLiteral("resources/icons/velmora-%1.png").arg(size)), png(drawIcon(size)));
    return written ? 0 : 1;
}
